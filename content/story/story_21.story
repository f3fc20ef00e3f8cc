# Crane: the mountain gate, a grill cook who stands on one leg, and the holy cranes.
person 78 Bai | Bai | 白叔

story 21

chapter 0
backdrop 6
narrator hide: The pilgrims' road climbed out of the valley in steps, thousands of them, all uphill. | 香客的路一級級爬出山谷，幾千級，全是上坡。
Wen left: "Is it not a pleasure to learn..." Forty-one. "...and to practise..." Forty-two. | 「學而時習之……」四十一。「不亦……」四十二。
Tao right: Wen, are you counting the steps or studying? | 文硯，你是在數台階，還是在讀書？
Wen: Both. A candidate cannot afford to waste a single step. | 都有。考生一級台階也浪費不起。
Dun right: The books are light. It's the steps. | 書不重。台階重。
Yun right: Keep up. At your age I did this road with a sack of rice on my back. | 跟上。我在你們這年紀，背著一袋米走這條路。
backdrop 29
narrator: At the top of the first climb stood a gate, a little town, and a great many white birds. | 爬完第一段，山門前有座小鎮，和好多白色大鳥。
Dun: ...Geese. | ……鵝。
Tao: Not geese, Dun. Cranes! Look at their little red caps! | 大墩，不是鵝，是仙鶴！你看，頭頂紅紅的！
Dun: Tall geese. | 高的鵝。
narrator dim: By the gate a man was grilling skewers, standing on one leg, as calm as the birds. | 山門邊有個漢子在烤串，單腳站著，跟鶴一樣悠閒。
Bai right: Pilgrims! Skewers for the climb? Two for a copper, three for luck. | 香客！上山前來幾串？兩串一文，三串添福。
Tao left: Why are you standing on one leg? | 你為什麼單腳站？
Bai: Forty years at a grill. I rest one leg at a time. The cranes taught me. | 烤了四十年串，一次歇一條腿。鶴教的。
Yun right: Bai. Still on the left one, I see. | 老白。還是站左腳啊。
Bai: Yun! It's Tuesday. On Tuesdays I stand on the left. | 雲姐！今天初二。初二站左腳。

chapter 1
backdrop 29
narrator: Bai's kitchen was a long grill under the gate roof, and a long table for the pilgrims. | 老白的廚房，是山門簷下一條長烤架，和一張長桌。
Bai right: Four kinds on the grill. When they're done, they wait on the piles. | 四種串上架，烤好了就堆在旁邊等。
Bai: Two or three to a plate, and one seasoning, no more. Pilgrims shouldn't be greedy. | 一盤兩三串，只撒一種料。香客不可貪心。
Tao left: What if they want two seasonings? | 要是他們想撒兩種呢？
Bai: Then they can climb the mountain twice. | 那就爬兩趟山。
narrator dim: A crane stepped up to the grill, looked at Tao, and took a skewer off the pile. | 一隻鶴踱到烤架前，看了阿桃一眼，叼走一串。
Tao: Hey! That's a customer's! | 喂！那是客人的！
Bai: That is a customer. They're holy. They don't pay, and they don't queue. | 牠就是客人。鶴是神鳥，不付錢，也不排隊。
Wen right: Then perhaps someone should guard the piles. Someone large. | 那也許該有人看著串堆。個子大的人。
Dun right: ...Who? | ……誰？
Wen: I meant it kindly, Dun. You are the largest person I know. | 大墩，在下是好意。你是在下認識最大的人。
Dun: I'm the largest coward you know. | 我是你認識最大的膽小鬼。
Yun left: Nonsense. Stand by the grill and look large. That's all most guards ever do. | 胡說。站在烤架邊，顯得大就好。護衛多半這樣。
narrator dim: Dun stood by the grill and looked large. The crane looked at him, and he looked away. | 大墩站到烤架邊，顯得很大。鶴一看，他就轉開眼。
Dun: It's looking. | 牠在看我。
Bai: It's thinking. They think for a long time. Like your scholar. | 牠在想事情。鶴想得很久，跟你們的書生一樣。

chapter 2
backdrop 29
narrator: The pilgrims wanted fish before the climb: three pieces on a plate, or rice and then fish. | 香客上山前要吃魚：一盤三塊，或先盛飯再放魚。
Tao left: Rice on the plate, fish on the rice! Wen, take these out! Wen? | 飯進盤，魚上飯！文硯，端出去！文硯？
narrator dim: Wen was walking among the tables with a book, reciting aloud. | 文硯捧著書在桌子間走來走去，大聲背誦。
Wen right: "The Master said: when three walk together, one of them will be my teacher." | 「子曰：三人行，必有我師焉。」
narrator dim: The pilgrims put down their chopsticks, bowed their heads, and recited after him. | 香客們放下筷子，低下頭，跟著他唸。
Tao: Wen! They think you're praying! | 文硯！他們以為你在唸經！
Wen: I am revising. It is much the same, with fewer answers. | 在下在溫書。跟唸經差不多，只是答案少一點。
narrator dim: An old pilgrim pressed a coin into Wen's hand. "Bless you, holy man." | 一位老香客往他手裡塞了一文錢：「多謝師父。」
Wen: Madam, I am not holy. I am a candidate. Also, your fish is getting cold. | 老人家，在下不是師父，是考生。您的魚要涼了。
Bai right: Let them. A blessing helps on the way up. I've seen grown men cry on step nine hundred. | 讓他們唸。上山要福氣，有人在第九百級哭過。
Dun right: How many steps? | 總共幾級？
Bai: Three thousand to Spring. Then it gets steep. | 到清泉三千級。之後才陡。
Dun: With books. | 還帶著書。
Yun left: Then eat your fish. Three pieces. You'll want all three. | 那就吃魚。三塊，三塊你都用得著。
narrator dim: Dun ate three pieces of fish, looked up at the mountain, and asked for three more. | 大墩吃了三塊魚，抬頭望望山，又要了三塊。
Dun: Ready. | 好了。

chapter 3
backdrop 29
narrator: In the afternoon the sun sat on the gate roof, and the pilgrims coming down wanted ice. | 午後太陽壓在山門屋簷上，下山的香客都想吃冰。
Bai right: Ice from the ice house, balls from the pot. Charge the dispenser with both, then cups. | 冰從冰窖拿，圓子從鍋裡撈，都裝進機子再接杯。
Tao left: And mango on top? And grass jelly? | 上面放芒果？還有仙草？
Bai: One, or both, or neither. Pilgrims may be greedy about ice. The gods allow it. | 一樣、兩樣、不放都行。吃冰可以貪心，神明准的。
Tao: Granny! Try one! It's so cold it squeaks! | 婆婆！吃一杯！冰到會吱吱叫！
Yun right: Tao, I can't taste it. | 阿桃，我嚐不出味道。
Tao: ...Oh. I forgot. I'm sorry. | ……喔。我忘了。對不起。
narrator dim: Granny took the cup anyway, and a spoon of ice, and shut her eyes. | 婆婆還是接過杯子，舀一匙冰，閉上眼。
Yun: Oh, but I can feel it. The cold goes all the way to the back of your head. | 哎，可是摸得到。一路冰到後腦勺。
Yun: And the jelly wobbles, and the balls roll about. It's like eating the weather. | 仙草晃呀晃，圓子滾來滾去，像在吃天氣。
Tao: Then you'll have one every day! Bai, can we take an ice house up the mountain? | 那你天天吃！白叔，冰窖能扛上山嗎？
Bai: You'd need a very large man. | 得找個很大的人扛。
Dun left: No. | 不要。
Wen right: I shall note it. Madam Yun likes ice. It is the first weakness I have ever found in her. | 在下記下：老夫人愛吃冰。頭一回抓到您的弱點。
Yun: Write it small. | 寫小一點。
narrator dim: She finished the cup, and then, very quietly, held it out for another. | 她吃完一杯，又悄悄把杯子遞過去，還要一杯。

chapter 4
backdrop 29
narrator: At dusk Wen sat on the gate steps with his books, and the biggest crane came to sit by him. | 黃昏文硯坐在台階上讀書，最大的那隻鶴來坐旁邊。
Bai right: That one's the Abbot. He's older than me, and he's been to the summit more often. | 那隻叫住持。比我還老，上山頂的次數也比我多。
Wen left: Good evening, Abbot. Are you also revising? | 住持晚安。您也在溫書嗎？
narrator dim: The Abbot looked into Wen's book for a long time. Then he put his beak in, and took a page. | 住持盯著書看了好久，把嘴伸進去，叼走一頁。
Wen: No! Not that! That isn't a page! | 不！不是那個！那不是書頁！
narrator dim: It was Cui's dumpling skin, dried flat and thin as paper. The Abbot walked off with it. | 是翠姨給的餃子皮，乾得平平的。住持叼著走了。
Tao right: Wen? What did he take? | 文硯？牠叼走什麼？
Wen: My luck! The skin from Jade! | 在下的好運！碧玉鎮那張餃子皮！
Tao: Then we'll get it back! Dun! | 那就搶回來！大墩！
Dun right: ...From him? | ……跟牠搶？
narrator dim: The Abbot stood on the wall on one leg, the skin in his beak, looking at nobody. | 住持單腳站在牆頭，嘴裡叼著那張皮，誰也不看。
Dun: He's tall. | 牠好高。
Wen: Dun, leave it. It was only a dumpling skin. It is only my luck. | 大墩，算了。不過是張餃子皮，不過是運氣。
Dun: Only? | 不過？
narrator dim: Dun looked at Wen, who was trying very hard to look as if he did not mind. | 大墩看著文硯。文硯正拚命裝作不在意。
Dun: I'll go. | 我去。

chapter 5
backdrop 29
narrator: Dun went up to the wall very slowly, the way you walk into cold water. | 大墩慢慢走向牆邊，像一步步走進冷水裡。
Bai right: Don't grab. Never grab from a crane. They remember, and they tell the others. | 千萬別搶鶴的東西。牠們記仇，還會告訴別的鶴。
Dun left: What, then? | 那怎麼辦？
Bai: Trade. Everything on this mountain is a trade. You give, and then you get. | 換。這山上什麼都是換來的。先給，才有得拿。
Tao right: A skewer! Take him the best one, with the best seasoning! | 烤串！拿最好的那串給牠，撒最好的料！
narrator dim: Dun held out the best skewer on the pile, at arm's length. It was a very long arm. | 大墩拿著最好的一串，把那條長手臂伸得老長。
Dun: Abbot. Please. | 住持。拜託。
narrator dim: The Abbot looked at the skewer. He looked at Dun. He thought for a long time. | 住持看看烤串，看看大墩，想了很久很久。
Wen right: He is thinking. Like me. This could take years. | 牠在想事情，跟在下一樣。這可能要好幾年。
narrator dim: Then the Abbot laid the skin on the wall, very neatly, and took the skewer. | 後來住持把皮整整齊齊放在牆上，叼走了烤串。
Dun: ...Thank you. | ……謝謝。
narrator dim: The Abbot bowed, as cranes do, and walked off to eat his skewer in private. | 住持像鶴那樣鞠了個躬，叼著串躲到一邊吃去了。
Dun: Wen. Here. | 文硯。給。
Wen: Dun, you were frightened, and you went anyway. | 大墩，你怕得要命，還是去了。
Dun: He bowed to me. | 牠跟我鞠躬。
Dun: Geese never bow. | 鵝從來不鞠躬。

chapter 6
backdrop 3
narrator: That night Tao sat up with Wen and his books, to hear him his lessons. | 那晚阿桃陪文硯溫書，替他考功課。
Tao left: Right. Question one. What did the Master say about lunch? | 好。第一題：夫子對午飯怎麼說？
Wen right: Tao, that is not a question they will ask. | 阿桃，考官不會出這種題。
Tao: It's the only one I want to know. | 我只想知道這題。
Wen: Very well. "The gentleman, when he eats, does not seek to be full." | 好吧。「君子食無求飽。」
Tao: ...What? | ……什麼？
Wen: He does not seek to be full. | 吃飯不求吃飽。
Tao: Then he's never had my dumplings! Question two! | 那他一定沒吃過我的餃子！第二題！
Wen: Tao, you cannot argue with the Master. He has been dead two thousand years. | 阿桃，你不能跟夫子吵。他過世兩千年了。
Tao: Then he must be very hungry by now. | 那他現在一定餓壞了。
Dun right: ...Two thousand years. | ……兩千年。
Dun: That's a lot of lunches. | 好多頓午飯。
Wen: Question two, please. Something from the book. | 請出第二題。書上的。
narrator dim: Tao opened the book at random, and read the first line her finger found. | 阿桃隨手翻開書，唸手指碰到的第一行。
Tao: "When the Master ate, he did not talk." Ha! So he did eat! Everybody eats! | 「食不語。」哈！他也吃飯！人人都要吃！
Wen: ...I will give you that one. | ……這題算你贏。

chapter 7
backdrop 29
narrator: Next morning a whole village of pilgrims came up the road, singing, and very hungry. | 隔天早上，一整村香客唱著歌上山，餓得很。
Bai right: Skewers, fish, ice! Two or three to a plate! One seasoning! | 烤串、魚、冰！一盤兩三串！只撒一種料！
Tao left: Two on this plate, three on that! Wen, which seasoning did that lady want? | 這盤兩串，那盤三串！文硯，那位大嬸要哪種料？
Wen right: The hot one. She also asked if you were married. I said you were married to the grill. | 辣的。她還問你成親沒，在下說你嫁給烤架了。
Tao: Good answer! | 答得好！
narrator dim: Behind the grill, the cranes had come down off the wall, and were standing in a row. | 烤架後頭，鶴群從牆上下來，排成了一列。
Bai: Well, look at that. | 哎，你們看。
narrator dim: At the front stood the Abbot. Behind him, eleven cranes. In front of him, Dun. | 排頭是住持，後面十一隻鶴。住持前面，是大墩。
Dun left: One each. Wait your turn. | 一隻一串，輪著來。
narrator dim: Dun gave the Abbot a skewer. The Abbot bowed, and stepped aside for the next. | 大墩給住持一串。住持鞠個躬，讓給下一隻。
Bai: Forty years, and I've never seen cranes queue. They don't queue for the gods. | 四十年了，沒見過鶴排隊。牠們連神明都不排。
Yun left: The gods have never met Dun. | 神明沒見過大墩。
Tao: Dun, you're not afraid of them any more! | 大墩，你不怕牠們了！
Dun: They bow. | 牠們會鞠躬。
Wen: Dun has found that good manners cure fear. I shall try it on the examiners. | 大墩發現禮數能治膽小。在下要拿去對付考官。
Dun: Take a skewer. | 帶一串去。

chapter 8
backdrop 29
narrator: That evening Bai sat down for the first time all day, on both legs at once. | 那天傍晚，老白頭一回坐下，兩條腿一起歇。
Bai right: Scholar. I sat the examination once, forty years ago. Well, nearly. | 書生。四十年前我也去考過。呃，差一點。
Wen left: Nearly? | 差一點？
Bai: I came up this road to pray for luck before I went. I never got to the capital. | 赴考前，我上山來求考運。結果沒走到京城。
Wen: What happened? | 出了什麼事？
Bai: On the way down I smelled this grill. The old man who kept it needed a hand. | 下山時聞到這烤架的香。守攤的老伯正缺人手。
Bai: I gave him one hand for a day. Then the other. Then forty years. | 我借他一隻手，幫一天。然後另一隻。然後四十年。
Yun right: He was the worst grill boy I ever saw. I ate here that summer. | 他是我見過最差的烤串學徒。那年夏天我在這吃。
Bai: You complained about every skewer. | 你每一串都挑剔。
Yun: Every one was burnt. | 每一串都焦了。
Bai: Not every one. About half. | 沒全焦，一半而已。
Wen: Do you regret it? Not going? | 您後悔嗎？沒去考？
Bai: Not for a day. But I'd like to hear that someone from this road passed. | 一天也不後悔。可我想聽說，走這條路的有人考上。
Bai: So here's what forty years at a grill teach you. Two or three points, and one seasoning. | 四十年烤串教我的：兩三個重點，只撒一種料。
Bai: Answer what they ask. Don't pile on everything you know. Examiners aren't greedy. | 問什麼答什麼，別把會的全堆上去。考官不貪心。
Wen: ...In four examinations, nobody has told me anything so useful. | ……考了四次，從沒人跟在下說過這麼管用的話。

chapter 9
backdrop 29
narrator: They left at dawn. The whole flock stood along the wall to watch them go. | 他們天亮就出發。整群鶴站在牆頭看他們走。
Bai right: Three thousand steps to Spring. Hot water at the top, and tofu that wears a fur coat. | 到清泉三千級。上頭有熱泉，還有穿毛外套的豆腐。
Tao left: Tofu in a coat? | 豆腐穿外套？
Yun right: Even the tofu dresses better than you, Tao. | 阿桃，連豆腐都穿得比你暖。
Tao: Granny! It's summer! | 婆婆！現在是夏天！
Dun right: Wen. Books. | 文硯。書。
narrator dim: Dun picked up the wall of books. The Abbot came down off the wall, and stood before him. | 大墩抱起書牆。住持從牆上下來，站到他面前。
Dun: ...Goodbye. | ……再見。
narrator dim: The Abbot bowed. Dun bowed back, very low, books and all. Not one fell. | 住持鞠了個躬。大墩抱著書深深回禮，一本也沒掉。
Bai: Scholar. When you pass, send word up the road. | 書生。考上了，捎個信上山。
Wen left: And if I fail? | 要是落榜呢？
Bai: Then come back, and I'll teach you to grill. Half burnt. | 那就回來，我教你烤串。焦一半的那種。
Wen: ...Thank you. On the whole, I think I would rather pass. | ……謝謝。想來想去，在下還是考上好了。
narrator dim: They began to climb. Wen read as he went: a line to a step, and a point to a line. | 上山了。文硯邊走邊讀，一級一句，一句一重點。
Wen: "Answer what is asked." Two hundred and six. "No more." Two hundred and seven. | 「問什麼答什麼」二百零六，「不多」二百零七。
Tao: Wen, that's not in the book! | 文硯，書上沒這句！
Wen: It is in mine now. | 在下的書上有了。
