# March on the rooftop: kites, swallows, peach blossom, first thunder and the seedlings in their pots.
rooftop 0 1

day 0 question 5 reply 7 end 8 award 5 3
A: A very big bowl | 一大碗
B: A very slow bowl | 慢慢吃的一碗
narrator: A kite came down the chimney, followed by a line, followed by Feng. | 煙囪落下一只風箏，接著是線，接著是風箏客。
Feng right: Evening. The wind said you'd be up here. | 晚上好。風說你們會在上面。
Tao left: Feng! Sit down! Eat something, sitting down! | 風箏客！坐！坐著吃點東西！
Feng right: I'll sit for one bowl. Then I'm off with the wind. | 我坐一碗的時間，然後就跟風走。
Tao left: One bowl. A big one, or a slow one? | 一碗就一碗。要大碗的，還是慢慢吃的？
narrator dim: Tao filled a bowl the size of a drum. Feng ate until the wind gave up waiting. | 阿桃盛了一碗鼓那麼大的麵。風等不及，先走了。
Feng right: Fine. I'll stay the night. Only to digest. | 好吧，住一晚。只是為了消化。
narrator dim: Tao served it one noodle at a time. At midnight Feng was still eating. | 阿桃一根一根地上麵。到了半夜，風箏客還在吃。
Feng right: You're a cheat, Tao. A kind one. | 阿桃，你耍詐。好心的那種。

day 1 question 4 reply 6 end 8 award 3 5
A: Climb up to the nest | 爬上去收
B: Wait for them below | 在底下等
narrator: Two swallows came back to the old nest under the eaves. | 兩隻燕子回到了屋簷下的舊巢。
Cat left: Tenants. Back, without a word of where they've been all winter. | 房客回來了。整個冬天去哪兒，一句都不說。
Tao right: South, where it's warm. Like Granny, except Granny said "for salt". | 去南方過冬。跟婆婆一樣，只是婆婆說去買鹽。
Cat left: I shall collect the rent. Do I climb up, or wait for them to come down? | 我要收租。爬上去，還是等牠們下來？
narrator dim: The cat climbed halfway, looked down, and decided that rent was a vulgar subject. | 貓爬到一半，往下一看，決定談錢太俗氣。
Cat left: They may pay in song. Loudly, at dawn. | 准牠們以歌抵租。天亮時，大聲唱。
narrator dim: The cat waited all evening. The swallows never came down, but they sang. | 貓等了一整晚。燕子一直沒下來，不過唱了歌。
Tao right: That's rent, isn't it? | 這就算房租了吧？
Cat left: It's a deposit. | 這是訂金。

day 2 question 4 reply 6 end 6 award 5 3
A: Dumplings | 包餃子
B: Soup with tofu | 豆腐湯
Yun left: The shepherd's purse is up by the wall. Spring's first green. | 牆邊的薺菜冒出來了。春天頭一口綠。
Tao right: I thought those were weeds! I've been stepping on them for days. | 我以為那是野草！踩了好幾天。
Yun left: A weed is anything you don't know how to cook. | 不會煮的，才叫野草。
Tao right: Shepherd's purse dumplings, or soup with tofu? | 薺菜包餃子，還是跟豆腐煮湯？
narrator dim: The dumplings were green inside, and tasted like a field in the morning. | 餃子裡頭綠綠的，吃起來像清晨的田野。
Yun left: See? Not a weed among them. | 看吧，一根野草都沒有。
narrator dim: The soup was so clear that Wen said he could read the bottom of the bowl. | 湯清得文硯說，碗底的字都看得見。

day 3 question 5 reply 6 end 7 award 3 5
A: Open it | 拆開看
B: Write the letter first | 先補寫那封信
narrator: Lark arrived in a cloud of dust and a very good mood. | 雲雀捲著一陣塵土，心情極好地到了。
Lark right: A letter for Wen, from Kui! Answering yours! | 文硯的信，魁老寄的！是回你的信！
Wen left: I wrote to him three weeks ago. You're early. You are never early. | 在下半個多月前才寫。你提早了。你從沒提早過。
Lark right: Am I? Oh. Then this answers the one before. | 是嗎？喔。那這是回你上上封的。
Wen left: I never wrote one before. Shall I open it? | 在下之前沒寫過別封。要拆嗎？
narrator dim: Kui had written: "Yes, do. And bring a spade." Nobody knew the question. | 魁老寫：「好，就這麼辦。帶把鏟子。」問的是啥？
narrator dim: Wen wrote a letter to fit the answer. It took all night, and asked about plum trees. | 文硯照著回信補寫去信，寫了一夜，問的是梅樹。
Lark right: Perfect. I'll have it there by autumn. Which autumn, I couldn't say. | 完美。秋天前送到。哪一年的秋天，就不好說了。

day 4 question 5 reply 7 end 8 award 5 3
A: Let it stay | 讓牠留下
B: Carry it to the pond | 送牠去池塘
narrator: Thunder rolled far off, the first of the year. Something under the tiles woke up. | 遠處滾過今年第一聲春雷。瓦片底下有什麼醒了。
Dun left: A frog. On the roof. | 青蛙。在屋頂上。
Wen right: Thunder wakes the insects, and the frogs follow the insects. The almanac is tidy. | 春雷驚醒蟲子，青蛙跟著蟲子。黃曆真有條理。
narrator dim: The frog looked at Dun. Dun looked at the frog. Neither was afraid. | 青蛙看著大墩，大墩看著青蛙。誰也不怕誰。
Dun left: Not a goose. Can it stay? | 不是鵝。可以留下嗎？
narrator dim: The frog took the rain barrel for its own, and sang in it all night. | 青蛙佔了雨水缸，在裡面唱了一整夜。
Cat right: Another tenant. Does nobody pay in fish? | 又一個房客。就沒人拿魚付房租嗎？
narrator dim: Dun carried it down in his two hands, like a very small bowl of soup. | 大墩雙手捧著牠下樓，像捧著一碗很小的湯。
Dun left: Bye, frog. Come and sing. | 青蛙，再見。常來唱歌。

day 5 question 3 reply 6 end 7 award 3 5
A: Plant it and see | 種了再說
B: Ask Granny first | 先問婆婆
narrator: Tao came up with six pots, a bag of soil and a plan. | 阿桃搬上來六個花盆、一袋土，還有一個計畫。
Tao left: A kitchen garden on the roof! Chives, peas, and... something. This packet's blank. | 屋頂菜園！韭菜、豌豆，還有……這包沒寫字。
Wen right: A blank packet. Do we plant it, or find out what it is first? | 沒寫字的種子。種下去，還是先弄清楚是什麼？
narrator dim: They planted it. By the end of the month it was something tall. | 他們種下了。到了月底，長出一個高高的東西。
Dun right: Taller than me. | 比我還高。
Tao left: Then it's a sunflower, or it's Dun's cousin. | 那它不是向日葵，就是大墩的親戚。
Yun right: Those? Pumpkin. Plant them by the wall, and stand well back. | 那個？南瓜子。種在牆邊，種完退遠點。
Tao left: Stand back? How fast do they grow? | 退遠點？它們長得多快？

day 6 question 5 reply 7 end 8 award 5 3
A: Lend him a kite | 借他風箏
B: Lend him a lantern | 借他燈
narrator: Yan the gatekeeper came up the stair, his rule book open at "Kites". | 嚴門官上樓，手上的規矩簿翻在「風箏」那一頁。
Yan right: Rule ninety-one. No kite shall be flown above a gate. | 第九十一條：風箏不得飛越城門。
Tao left: We haven't got a gate. Only a roof. | 我們沒有城門，只有屋頂。
Yan right: Then I must find the rule for roofs. This may take a while. | 那我得找屋頂的條文。可能要一陣子。
Tao left: While he looks, do we lend him a kite, or a lantern to read by? | 他找的時候，借他一只風箏，還是一盞燈？
narrator dim: Yan flew the kite with one hand and turned pages with the other. | 嚴門官一手放風箏，一手翻簿子。
Yan right: There is no rule against it. I have checked twice. Higher, please. | 沒有條文禁止。我查了兩遍。再高一點。
narrator dim: Yan read until midnight by the lantern. There was no rule for roofs. | 嚴門官就著燈讀到半夜。沒有屋頂的條文。
Yan right: Then I shall write one. Rule one hundred: roofs are for friends. | 那我來寫一條。第一百條：屋頂是給朋友的。

day 7 question 4 reply 6 end 7 award 3 5
A: Steam them with ginger | 薑絲清蒸
B: Grill them on the roof | 屋頂上烤
narrator: Captain Yu and Lu came from Ferry with a basket of spring fish. | 余船長和老鷺從渡口來，帶了一籃春魚。
Yu right: Lu caught them. With a hook, this time. He's a changed man. | 老鷺釣的。這次用了鉤子。他變了。
Lu left: I no longer need an excuse to sit beside her. | 我不再需要藉口坐在她旁邊了。
Yu right: Tao, what shall we do with them? | 阿桃，這些魚怎麼辦？
narrator dim: The fish steamed with ginger and scallion. Lu gave the cheek to the captain. | 魚配薑蔥清蒸。老鷺把魚臉頰夾給了船長。
Yu right: Twenty years he's been doing that. I used to think it was an accident. | 他這樣做了二十年。我還以為是湊巧。
narrator dim: They grilled the fish on the roof. The whole street followed the smell up, and stayed. | 他們在屋頂上烤魚。整條街聞香而來，就不走了。
Lu left: Next time, Captain, I'll catch more. | 船長，下回我多釣些。

day 8 question 5 reply 6 end 7 award 5 3
A: Wen's poem | 文硯寫詩
B: Tao's cake | 阿桃做餅
narrator: The peach tree in the lane had opened overnight, pink from top to bottom. | 巷子裡的桃樹一夜開了，從頭粉到腳。
Wen left: I feel a poem coming. | 在下詩興大發。
Tao right: I feel a peach blossom cake coming. | 我是餅興大發。
Wen left: A poem lasts a thousand years. | 詩能流傳千年。
Tao right: A cake lasts until Dun finds it. Poem, or cake? | 餅能流傳到大墩找到它為止。寫詩還是做餅？
Wen left: "Pink on pink, the lane forgets that it was grey." ...Dun is crying. | 「粉上加粉，巷子忘了它曾灰。」……大墩哭了。
narrator dim: The cakes were pink, and smelled of the lane. Dun found them at once. | 餅是粉紅的，有巷子的香味。大墩立刻就找到了。
Wen left: Gone in a minute. My poems never had such a reader. | 一眨眼就沒了。在下的詩從沒這麼捧場的讀者。

day 9 question 6 reply 8 end 9 award 3 5
A: Say hello | 打個招呼
B: Wave from far away | 遠遠揮手
narrator: Dou came from Bridge for the day. Something large and white came with her. | 豆娘從橋那頭來玩，還跟來一個又白又大的東西。
Honk right: Hooonk. | 嘎——。
Dun left: Dou. Why. | 豆娘。為什麼。
Dou right: Honk missed you. He stood on the bridge all winter, looking this way. | 鵝將軍想你了。整個冬天，牠都站在橋上往這邊看。
Dun left: He missed me? | 牠想我？
Dou right: He's very fond of you. Will you say hello? | 牠很喜歡你。你要打個招呼嗎？
narrator dim: Dun held out one finger. Honk laid his head on it, and did not bite. | 大墩伸出一根手指。鵝將軍把頭靠上去，沒有咬。
Dun left: ...Hello, Honk. | ……你好，鵝將軍。
narrator dim: Dun waved from the far end of the roof. Honk waved back with both wings. | 大墩在屋頂另一頭揮手。鵝將軍張開雙翅回禮。
Dun left: Too friendly. | 太熱情了。

day 10 question 4 reply 6 end 6 award 5 3
A: Shut the window | 關窗
B: Carry the cat inside | 抱貓進屋
narrator: Willow catkins blew over the roof like warm snow. | 柳絮飄過屋頂，像暖和的雪。
Cat left: Achoo. I did not do that. Nobody saw that. | 哈啾。那不是我。誰都沒看見。
Wen right: I saw it. Bless you, sir. | 在下看見了。掌櫃保重。
Cat left: Shut the window, or carry me in. Choose. | 去關窗，不然就抱我進屋。選一個。
narrator dim: Wen shut the window. The catkins came in under the door, politely. | 文硯關了窗。柳絮從門縫底下客氣地鑽了進來。
Cat left: Achoo. This is a conspiracy. | 哈啾。這是陰謀。
narrator dim: Wen carried the cat in like a full teapot. It sneezed once more, and fell asleep on him. | 文硯抱貓進屋，像端滿壺茶。貓打個噴嚏，睡了。

day 11 question 5 reply 7 end 8 award 3 5
A: Chase the page | 追那一頁
B: Let it fly | 隨它飛
narrator: It was a dry, bright day. Wen carried every book he owned onto the roof to air. | 天氣又乾又亮。文硯把所有的書都搬上屋頂曬。
Wen left: Damp is the enemy of learning. So are moths. | 潮氣是學問的敵人，蛀蟲也是。
Tao right: And wind? | 那風呢？
narrator dim: The wind turned a page. Then all of them. Then one page went up into the sky. | 風翻了一頁，又翻了全部。接著一頁飛上了天。
Wen left: My notes! Chase it, or let it go? | 我的筆記！追，還是隨它去？
narrator dim: Dun caught it on the next roof. It was one of Tao's recipes: Wen's bookmark. | 大墩在隔壁屋頂接住了。是文硯當書籤的阿桃食譜。
Tao right: My lost dumplings! You had them all along! | 我失蹤的餃子譜！原來一直在你那兒！
Wen left: Let it go. It was my essay on patience. Somebody will need it. | 隨它去吧。那篇是論耐心，總有人用得上。
Tao right: You're not chasing it? That's very patient. | 你不追？真有耐心。

day 12 question 4 reply 6 end 7 award 5 3
A: Take the sunshine | 乖乖曬太陽
B: Argue with the doctor | 跟大夫吵
narrator: Doctor Ma called to see how Granny was keeping. | 麻大夫來看婆婆身子可好。
Ma right: Sleeping well? Eating well? Scolding well? | 睡得好嗎？吃得好嗎？罵人罵得好嗎？
Yun left: I scold perfectly. Ask anyone. | 罵得好極了。隨便問誰。
Ma right: Then I prescribe an hour of spring sun a day. Will you take it? | 那我開個方子：每天曬一個時辰春陽。您肯吃嗎？
narrator dim: Granny sat in the sun for an hour. The cat sat in her lap, on the same prescription. | 婆婆曬了一個時辰。貓坐在她腿上，吃同一帖藥。
Yun left: Tolerable. Tell nobody I liked it. | 還行。別跟人說我喜歡。
Yun left: An hour? I'll take two. And I'll sit where I please. | 一個時辰？我要兩個。還要自己挑位子。
Ma right: I have never lost an argument so pleasantly. | 我從沒輸得這麼高興過。

day 13 question 5 reply 7 end 7 award 3 5
A: Scrambled eggs | 炒蛋
B: A pot of rice | 煮一鍋飯
narrator: Lan came up the stair with her steward, who carried a very small apron. | 蘭小姐上樓，身後的管家捧著一條很小的圍裙。
Lan right: I eat now. Every meal. Now I want to cook one. | 我現在每頓都吃了。現在我想做一頓。
Fu left: Miss Lan has never held a knife. I have brought nine bandages. | 小姐從沒拿過刀。我帶了九條繃帶。
Tao left: Start with something kind. Eggs, or rice? | 從好相處的開始。炒蛋，還是煮飯？
Lan right: You choose, Tao. | 阿桃，你選。
narrator dim: Lan's eggs were lumpy and a little brown, and Fu ate them to the last crumb. | 蘭小姐的蛋結塊又有點焦，福管家吃得一粒不剩。
Fu left: The best eggs of my life. I shall need one bandage, for my heart. | 這輩子最好吃的蛋。我需要一條繃帶，包我的心。
narrator dim: The rice came out perfect. Lan looked at it a long time before she let anyone eat it. | 飯煮得剛好。蘭小姐看了好久，才捨得讓人吃。

day 14 question 4 reply 6 end 7 award 5 3
A: Race him higher | 比誰飛得高
B: Tangle and make friends | 纏線交朋友
narrator: A second kite rose from the noodle shop across the street. It was a dragon. | 對街麵店也升起一只風箏，是條龍。
Tao left: The noodle seller! He's been practising all winter. | 是賣麵的！他練了一整個冬天。
Dun right: Ours is smaller. | 我們的比較小。
Tao left: But faster. Race him higher, or tangle strings and make friends? | 但比較快。跟他比高，還是纏上線交個朋友？
narrator dim: Both kites climbed till they were dots. Nobody could tell who won, so both shops gave soup. | 兩只風箏飛成了小點。分不出輸贏，兩家都請喝湯。
Dun right: Good race. | 比得好。
narrator dim: The strings crossed, and both kites came down in the lane in one tangle. | 兩條線一交叉，兩只風箏一起掉進巷子，纏成一團。
Tao left: Come up and untangle them with us! Bring noodles! | 上來一起解吧！帶麵來！

day 15 question 5 reply 7 end 8 award 3 5
A: Put a bucket under it | 放個桶接
B: Dun holds a lid over it | 大墩拿鍋蓋擋
narrator: Rain came down hard after dark. Somewhere on the roof, one tile had moved. | 天黑後下起大雨。屋頂上，有一片瓦移了位。
Cat left: A drip. On my spot. This is an outrage. | 漏水。漏在我的位子上。豈有此理。
Dun right: I'll fix it. | 我來修。
Cat left: Not in this rain. Tomorrow, under my direction. | 這雨裡不行。明天，在我的指揮下。
Dun right: Tonight, then? A bucket, or me? | 那今晚呢？放個桶，還是我來擋？
narrator dim: The drip played the bucket all night, like a very slow drum. | 水滴整夜敲著桶，像一面很慢的鼓。
Cat left: I shall charge it for the concert. | 這場演奏，我要收門票。
narrator dim: Dun sat in the rain holding a pot lid over the cat's spot, quite content. | 大墩坐在雨裡，拿鍋蓋替貓的位子擋雨，很滿足。
Cat left: You may have a cushion tomorrow. A small one. | 明天賞你個坐墊。小的。

day 16 question 4 reply 5 end 6 award 5 3
A: Sweet and sour pork | 糖醋排骨
B: Dumpling dip, neat | 原汁沾餃子
narrator: Chen came from River with a jar of vinegar, and a face to match. | 陳伯從臨江鎮來，提著一罈醋，臉也一樣酸。
Chen right: The first vinegar of the year. Taste it, and weep. | 今年頭一罈醋。嚐一口，哭吧。
Tao left: It's lovely! So sour my ears have gone tight. | 好喝！酸得我耳朵都繃緊了。
Chen right: "Lovely." Disgraceful. What will you put it in? | 「好喝」。丟人。拿去做什麼？
narrator dim: The pork sang. Chen ate three helpings, and complained after every one. | 排骨香得會唱歌。陳伯吃了三碗，每碗都抱怨。
narrator dim: Tao dipped a dumpling, and her whole face went small. | 阿桃沾了一個餃子，整張臉縮成一團。
Chen right: At last. That is the face of a good vinegar. | 終於。這才是好醋該有的表情。

day 17 question 4 reply 6 end 7 award 3 5
A: Steam them once | 蒸一次
B: Steam them twice | 蒸兩次
narrator: Cui came from Jade to visit, and held everything up to the light. | 翠姨從碧玉鎮來作客，什麼都舉到光前看。
Cui right: Your dumpling skins. Thin enough to read through? | 你的餃子皮，薄得能透字嗎？
Tao left: Thin enough to see the filling blush. | 薄得看得見餡害羞。
Cui right: Good. Now: steam them once, or twice, as we do at Jade? | 好。蒸一次，還是照碧玉鎮的規矩蒸兩回？
narrator dim: Once was enough. Cui held one up to the lantern and nodded, which is her highest mark. | 一次就夠。翠姨舉到燈前點了頭，這是她的最高分。
Cui right: Light comes through. So does the flavour. Good girl. | 透光，也透味。好孩子。
narrator dim: The second steaming made the skins shine like paper windows. | 蒸第二回，皮亮得像窗紙。
Cui right: Now I can read your fortune through it. It says: more dumplings. | 現在我透過它看得見你的運勢：還要更多餃子。

day 18 question 5 reply 7 end 7 award 5 3
A: Breakfast first | 先上早飯
B: Supper first | 先上晚飯
narrator: Zao and Wan came up at sunset. For Zao, it was early morning. | 早伯和晚姨黃昏時上來。對早伯來說，這是清晨。
Zao right: Morning, all! It's raining at home, so I've had lunch. Twice. | 大家早！家裡在下雨，所以我吃過午飯了。兩回。
Wan left: He's become unbearable about lunch. | 他現在一提午飯就沒完沒了。
Tao right: Will you have supper? Or is it breakfast, for you? | 那您要吃晚飯嗎？還是對您來說是早飯？
Zao right: Both! Which first, Tao? | 都要！阿桃，先上哪個？
narrator dim: Tao served soy milk and fried dough under the evening star. Zao was overjoyed. | 阿桃在晚星下端上豆漿油條。早伯樂壞了。
Wan left: He'll want that every evening now. Thank you, Tao. Truly. | 往後他每晚都要這樣了。謝謝你，阿桃，真的。
narrator dim: Supper, then breakfast, then lunch again. Zao went home at dawn, very round. | 晚飯、早飯，又是午飯。早伯天亮才回家，滾圓。

day 19 question 5 reply 7 end 8 award 3 5
A: Keep trying | 繼續試
B: Cook it | 煮了它
narrator: Today day and night were the same length. Wen had brought up an egg. | 這天晝夜一樣長。文硯帶了一顆蛋上來。
Wen left: On this day, they say, an egg will stand on its end. I have doubts. | 據說這天，蛋能立起來。在下存疑。
Tao right: Doubts! Give it here. | 存疑！給我。
narrator dim: The egg fell over. And again. And a third time, into Dun's hand. | 蛋倒了。又倒了。第三次倒進了大墩手裡。
Tao right: Right. Do we keep trying, or cook it? | 好吧。繼續試，還是煮了它？
narrator dim: At the twentieth try the egg stood, all by itself, for nearly a breath. | 試到第二十次，蛋自己站住了，站了一口氣那麼久。
Wen left: I withdraw my doubts. I am keeping the egg. | 在下收回疑問。這顆蛋在下要留著。
narrator dim: Tao fried it. It lay flat on the plate, perfectly content to be an egg. | 阿桃把它煎了。蛋平躺在盤上，很滿意當一顆蛋。
Dun right: Stands up better inside me. | 在我肚子裡站得比較穩。

day 20 question 5 reply 7 end 8 award 5 3
A: Granny takes her on | 婆婆應戰
B: Judge it together | 一起當裁判
narrator: Qiu had come a long way. She looked at Granny's hands before she said hello. | 秋大娘遠道而來，招呼還沒打，先看婆婆的手。
Qiu right: Still soft. You've been resting, Yun. | 手還軟著。阿雲，你歇太久了。
Yun left: I've walked to the capital and back. Where have you been? | 我去了京城又走回來。你去哪了？
Qiu right: Pulling noodles. One from here to the chimney, then. Shall we? | 拉麵。那就從這兒拉到煙囪，比不比？
Tao left: Granny, will you take her on, or judge it with me? | 婆婆，您要跟她比，還是跟我一起當裁判？
narrator dim: Two noodles crossed the roof side by side, and reached the chimney together. | 兩根麵並排橫過屋頂，同時碰到煙囪。
Qiu right: A draw. Now we'll have to start counting all over again. | 平手。又得重新算起了。
narrator dim: Qiu pulled one noodle to the chimney and back. Granny judged it "a bit thick". | 秋大娘拉麵到煙囪又拉回。婆婆評：「粗了點。」
Qiu right: Thick! Then come and do better, you old boot. | 粗！那你來拉呀，老骨頭。

day 21 question 4 reply 5 end 6 award 3 5
A: Cook him noodles | 煮碗麵給他
B: Just show him the view | 只請他看風景
narrator: Shen of the cooks' guild came to inspect the inn. He had a list, and a spoon. | 廚行的沈會長來查店，帶著一張清單，和一把湯匙。
Shen right: Kitchen, clean. Larder, full. And what, pray, is that kitchen on the roof? | 廚房乾淨，庫房滿。請問，屋頂上那個廚房是什麼？
Tao left: Our evening stove! Everything tastes better with a view. | 我們的晚風爐！配著風景，什麼都好吃。
Shen right: I know of no such rule. Prove it. | 我沒聽過這條規矩。證明給我看。
narrator dim: Shen ate a bowl of noodles facing the sunset, and wrote "proven" on his list. | 沈會長對著夕陽吃了碗麵，在清單上寫了「屬實」。
narrator dim: Shen looked at the sunset for a long time. Then he took off his official hat. | 沈會長看了好久的夕陽，然後摘下了官帽。
Shen right: I shall put it to the guild. Every kitchen should have a roof like this. | 我要在行會提案：每間廚房都該配個屋頂爐。

day 22 question 5 reply 7 end 8 award 3 5
A: The cat takes it | 貓收下
B: Granny takes both | 婆婆都收
narrator: Ling came from the lake with a cushion under each arm, and Pan behind her. | 菱姑從湖上來，兩腋各夾一個坐墊，潘跟在後頭。
Ling right: One for Granny, one for the cat. The cat looked cold last time. | 一個給婆婆，一個給貓。上回貓看起來很冷。
Cat left: I never look cold. I look dignified. | 我從不看起來冷，我看起來威嚴。
narrator dim: Pan said something in fish. It sounded like "carp". | 潘說了一句魚話，聽起來像「鯉」。
Ling right: He says it's a very dignified cushion. Will you take it, sir? | 他說這是個很威嚴的坐墊。掌櫃收不收？
narrator dim: The cat sat on the cushion slowly, as if it were doing the cushion a favour. | 貓慢慢坐上坐墊，好像是在給坐墊面子。
Cat left: Adequate. Tell the fish man I said "carp". | 尚可。跟那位說魚話的講，我說「鯉」。
Yun left: Two cushions? I'm sitting on a throne. Thank you, Ling. | 兩個坐墊？我成了坐龍椅的。謝謝你，菱姑。
Cat right: Outrageous. Then I shall sit on Granny. | 豈有此理。那我坐婆婆身上。

day 23 question 4 reply 6 end 7 award 5 3
A: Sweep them up | 掃乾淨
B: Leave them lie | 留著不掃
narrator: A gust came down the lane, and the roof was pink with peach petals. | 一陣風吹進巷子，屋頂鋪滿了粉紅的桃花瓣。
Tao left: It snowed pink! I'll fetch the broom. | 下粉紅雪了！我去拿掃帚。
Yun right: Sweep petals, and you sweep out luck. My mother said so. | 掃花瓣就是掃掉福氣。我娘說的。
Tao left: Your mother also said a cold bun cures a sore knee. Sweep, or leave them? | 您娘還說冷包子能治膝蓋疼。掃還是不掃？
narrator dim: Tao swept the petals into a jar, so the luck couldn't get away. | 阿桃把花瓣掃進罐子裡，免得福氣跑掉。
Yun right: Clever girl. Half clever. The wind's taking the lid. | 聰明。半聰明。風把蓋子吹走了。
narrator dim: They left them. Everybody came down to supper with petals in their hair. | 沒掃。大家下樓吃晚飯時，頭髮上都沾著花瓣。
Dun left: Lucky. | 有福氣。

day 24 question 5 reply 6 end 7 award 3 5
A: Eat it up here | 就在這兒吃
B: Call the neighbours up | 叫鄰居上來
narrator: Luo brought snail noodles all the way from Cloud. The street knew before the inn did. | 螺叔從雲頂客棧帶來螺螄粉。街坊比店裡先知道。
Luo right: The smell is the best part. Breathe it in! | 味道是最精華的部分。深吸一口！
Wen left: I am breathing it in. I should like to stop. | 在下在吸。在下想停。
narrator dim: Down in the street, the neighbours were shutting their windows one by one. | 樓下街上，鄰居一家一家地關窗。
Luo right: Shall we eat up here, or call the neighbours up too? | 我們在這兒吃，還是把鄰居也叫上來？
narrator dim: Wen held his nose for the first bite, forgot to for the second, and asked for more. | 文硯捏鼻吃了第一口，第二口忘了捏，還要添碗。
narrator dim: The neighbours came up cross, with bowls. They went home with them empty, windows open. | 鄰居拿著碗氣沖沖上來，吃完回家，把窗全開了。
Luo right: Every time. A smell is only an invitation. | 每次都這樣。香味就是請帖。

day 25 question 5 reply 7 end 8 award 5 3
A: Bank it for the night | 埋火過夜
B: Tao keeps it lit | 阿桃替他守
narrator: Shi came to stay a night. He sat by the roof's little brazier as if beside an old friend. | 石老爹來住一晚，坐在屋頂火盆邊，像挨著老友。
Shi right: Fifty years I watched mine. Now I bank it at night, and still wake to look. | 守了五十年的火，如今夜裡會埋，可還是會醒來看。
Yun left: Sleep. You've never tried it properly. | 睡覺。你從沒好好試過。
Shi right: And if this one goes out? | 萬一這盆火滅了呢？
Tao left: Shall we bank it for the night, or keep it lit for you? | 要把火埋上過夜，還是替您守著？
narrator dim: Shi banked it himself, with care. Then he slept until noon, and was astonished. | 石老爹親手埋好火，一覺睡到中午，嚇了自己一跳。
Shi right: So that's what a morning looks like from under a quilt. | 原來早上從被窩裡看是這樣。
narrator dim: Tao sat up with the fire, and Shi with Tao. At dawn both were asleep, and the fire was fine. | 阿桃守火，石老爹守她。天亮兩人都睡了，火還好。
Shi right: The fire knew it was loved. That's all it ever needs. | 火知道有人疼它。它只要這個。

day 26 question 4 reply 6 end 7 award 3 5
A: Wen recites it | 文硯背出來
B: Let Gu guess | 讓顧秀才猜
narrator: Gu came from the Tower to visit, with a question ready. | 顧秀才從望月台來串門，問題早就備好了。
Gu right: Wen! Quick: the third line of the fortieth classic! | 文硯！快答：第四十部經的第三句！
Wen left: I have passed. I needn't know that any more. I know it anyway. | 在下考中了，不必再背了。可是還背得出來。
Gu right: Then say it, or make me guess! | 那就背出來，不然讓我猜！
narrator dim: Wen recited it. Then the fourth line, and the fifth, and the rest of the book. | 文硯背了。接著第四句、第五句，整本背完。
Gu right: Wonderful! Now again, backwards. | 太好了！現在倒著背。
narrator dim: Gu guessed forty-one times, happily, and got it on the forty-second. | 顧秀才高高興興猜了四十一次，第四十二次猜中了。
Gu right: That's the joy of it. Being wrong, slowly, all the way to right. | 樂趣就在這裡：慢慢錯，錯到對。

day 27 question 5 reply 7 end 7 award 5 3
A: The left leg | 左腿
B: The right leg | 右腿
narrator: Bai had come down from the mountain gate. He grilled skewers on the roof, on one leg. | 白叔從山門下來，在屋頂上烤串，單腳站著。
Dun left: Why one leg? | 為什麼單腳？
Bai right: Less to get tired. One leg rests, then I swap. | 省力。一條腿歇著，再換。
Dun left: I'll try it. | 我也站站看。
Bai right: Which leg will you stand on, big man? | 大個子，你站哪條腿？
narrator dim: Dun stood on his left leg. The roof creaked, thought it over, and held. | 大墩用左腿站。屋頂嘎吱一聲，想了想，撐住了。
Bai right: A natural. Now hold a skewer. Don't eat it. | 天生好手。現在拿一串。別吃。
narrator dim: Dun stood on his right leg. A sparrow landed on his head, taking him for a tree. | 大墩用右腿站。一隻麻雀落在他頭上，當他是棵樹。

day 28 question 5 reply 7 end 8 award 3 5
A: Call him Little Dun | 叫他小墩
B: Keep him Big Dun | 還是叫大墩
narrator: A small, loud woman came up the stair, shouting before she reached the top. | 一個又小又大嗓門的女人上樓，還沒到頂就喊開了。
Tuo right: Little Dun! There you are! You've grown! | 小墩！原來你在這兒！又長高了！
Dun left: Tuo. I stopped growing long ago. | 駝姐。我早就不長了。
Tao right: "Little Dun"! Can we call you that too? | 「小墩」！我們也可以這樣叫你嗎？
Dun left: ...Ask Tuo. | ……問駝姐。
narrator dim: All evening it was "Little Dun". Dun went pink, then pinker, then fetched more tea. | 整晚都是「小墩」。大墩臉紅了又紅，又去添了茶。
Tuo right: See? He likes it. He always did. | 看吧？他喜歡。一直都喜歡。
Tuo right: Big Dun. Hm. I suppose he's earned it. | 大墩。嗯，他也算配得上了。
Dun left: Thanks, Tuo. | 謝謝，駝姐。

day 29 question 4 reply 6 end 7 award 5 3
A: Wen's old robe | 文硯的舊袍
B: Hire the cat | 請貓站崗
narrator: The peas on the roof had come up. So had the sparrows. | 屋頂上的豌豆發芽了，麻雀也來了。
Tao left: They're eating my peas! Every shoot! | 牠們在吃我的豌豆！一根苗都不放過！
Wen right: We could make a scarecrow. I have an old robe. The one I failed in. | 可以紮個稻草人。在下有件舊袍子，落榜時穿的。
Tao left: Which failure? Never mind. A scarecrow, or the cat? | 哪一回落榜？算了。用稻草人，還是請貓？
narrator dim: The scarecrow wore Wen's robe and looked so anxious that the sparrows felt sorry for it. | 稻草人穿文硯的袍子，一臉焦慮，麻雀都替它難過。
Wen right: They're sitting on its shoulders, comforting it. | 牠們坐在它肩上安慰它呢。
Cat right: Guard duty costs a fish a day. I shall sleep through most of it. | 站崗一天一條魚。我會睡掉大半。
narrator dim: The cat slept among the peas. No sparrow dared go near a sleeping landlord. | 貓睡在豌豆間。沒有麻雀敢靠近睡著的房東。

day 30 question 5 reply 7 end 8 award 3 5
A: Fly it tonight | 今晚就放
B: Keep it till he's back | 等他回來
narrator: Feng stopped on his way north, with a new kite shaped like a swallow. | 風箏客往北路過，帶著一只燕子形的新風箏。
Feng right: The wind turns tomorrow. I go with it. | 明天風向一轉，我就跟著走。
Tao left: You always go. Stay for April! There's peach blossom, and new tea! | 你每次都走。留到四月吧！有桃花，有新茶！
Feng right: I'll leave you the kite. Fly it, and I'll see it from the road. | 風箏留給你們。放起來，我在路上看得見。
Tao left: Do we fly it tonight, or keep it for when you come back? | 今晚就放，還是等你回來再放？
narrator dim: The swallow kite went up into the dusk. A long way off, someone on the road waved. | 燕子風箏飛進暮色。遠遠的路上，有人揮了揮手。
Tao left: He saw it. I know he did. | 他看見了。我知道。
narrator dim: Tao hung the kite over the stove, where it could wait, warm and patient. | 阿桃把風箏掛在爐子上方，暖暖地、耐心地等。
Feng right: ...Then I'll have to come back for it. That's a trick. | ……那我就得回來拿了。這是計謀。
