# September on the rooftop: chestnuts, osmanthus, crabs, the rice harvest and the first geese going south.
rooftop 2 1

day 0 question 5 reply 7 end 8 award 3 5
A: Lend him a pot lid | 借他鍋蓋
B: Hold his hand | 牽著他
narrator hide: A long line of geese crossed the evening sky, calling to each other. | 一長串大雁飛過傍晚的天空，邊飛邊互相叫喚。
Dun left: ...Geese. | ……鵝。
Wen right: Wild geese, Dun. They are going south. They have no interest in you at all. | 是大雁，大墩。牠們要南飛，對你毫無興趣。
Dun left: I'll see them off. Make sure they go. | 我要送牠們走。確定牠們真的走。
Tao right: Brave! Do you want a shield, or a friend? | 好勇敢！你要盾牌，還是要朋友？
narrator dim: Dun stood on the ridge behind the big pot lid until the very last goose was gone. | 大墩舉著大鍋蓋站在屋脊上，直到最後一隻雁飛走。
Dun left: Lid works. | 鍋蓋有用。
narrator dim: Tao held Dun's hand. Hers disappeared inside it, but he stood very straight. | 阿桃牽著大墩。她的手整個不見了，他站得好直。
Dun left: Small hand. Big help. | 手小，幫大忙。

day 1 question 4 reply 6 end 7 award 5 3
A: Roast them | 炒栗子
B: Boil them in syrup | 糖水煮
narrator hide: Dun came up from the market with a sack of chestnuts on each shoulder. | 大墩從市場回來，兩肩各扛一袋栗子。
Tao left: Chestnuts! Autumn's in the sack! | 栗子！秋天裝在袋子裡了！
Wen right: Please cut a cross in each one first. Last year one exploded in my sleeve. | 請先每顆劃個十字。去年有一顆在我袖裡炸開。
Tao left: Roasted in sand, or boiled in syrup? | 砂炒，還是糖水煮？
narrator dim: The wok of hot sand rattled. The whole street came out and stood below, sniffing. | 熱砂鍋嘩嘩響。整條街的人都出來，站在樓下聞。
Tao left: Tell them a copper a bag! No, tell them free! No, a copper. | 跟他們說一包一文！不，免費！不，一文。
narrator dim: The chestnuts went soft and gold in syrup. Wen ate his with a spoon, safely. | 栗子在糖水裡煮得軟又金黃。文硯用湯匙吃。
Wen right: Not one explosion. This is my favourite kind of chestnut. | 一顆都沒炸。這是在下最愛的栗子。

day 2 question 4 reply 6 end 7 award 5 3
A: Smell it | 聞一聞
B: Make a jam | 做桂花醬
narrator hide: The osmanthus by the gate had bloomed overnight. The roof smelled of honey. | 門口的桂花一夜全開了，屋頂上都是蜜香。
Yun left: That tree was here before the inn. It's older than me. Just. | 那棵樹比客棧還早，比我還老。一點點。
Cat right: It blooms because I allow it. | 它開花，是因為我准了。
Tao left: Should we just sit and smell it, or shake some down for jam? | 就坐著聞，還是搖些下來做醬？
narrator dim: They sat in the sweet air with their eyes shut. Nobody said anything for ages. | 大家閉著眼坐在甜甜的空氣裡，好久都沒人說話。
Yun left: Your grandfather proposed under that tree. He sneezed the whole time. | 你外公就是在那棵樹下求婚的。打了一路噴嚏。
narrator dim: Dun shook the branch. Little gold flowers fell like snow into the sheet. | 大墩搖樹枝，小金花像雪一樣落進布裡。
Tao left: Jam for the buns, all winter. The tree says you're welcome. | 整個冬天的包子都有醬了。樹說不客氣。

day 3 question 4 reply 6 end 7 award 3 5
A: Race to the end | 比誰先割完
B: Sing while we work | 邊割邊唱
Shi left: My rice is ripe, and my back is old. I hear there's a giant here. | 我的稻子熟了，背卻老了。聽說你們這兒有個巨人。
Dun right: Me? | 我？
Shi left: You. And the loud one. And the one who'll count every stalk. | 就是你。還有那個大嗓門，跟那個會數稻穗的。
Wen right: I would only count every tenth. So, tomorrow: race, or sing? | 在下只數每十根一根。那明天：比賽，還是唱歌？
narrator dim: Tao and Dun raced down the rows. Dun won. Tao said the rice was heavier on her side. | 阿桃和大墩比割稻，大墩贏。阿桃說她那邊稻子重。
Shi left: Fastest harvest in fifty years. My fire will be jealous. | 五十年來最快的收割。我的火要吃醋了。
narrator dim: They sang an old harvest song. Shi knew every verse, and three extra rude ones. | 大家唱割稻歌。石老爹段段都會，還多三段粗的。
Wen right: I will not be writing those down. I have memorised them. | 那幾段在下不會寫下來。已經背起來了。

day 4 question 4 reply 6 end 8 award 5 3
A: Steam them | 清蒸
B: Tip them back | 倒回河裡
Yu left: Crabs from the river mouth. They came aboard on their own. Rude of them. | 河口的螃蟹。自己爬上船的，真沒禮貌。
Tao right: Captain, they're perfect! Look at the fat on them! | 船長，好螃蟹！看看這膏！
Wen right: One is looking at me. Sideways. With intent. | 有一隻在看我。斜著看，有企圖。
Yu left: Steam them, or tip them back in the river? | 蒸了吃，還是倒回河裡？
narrator dim: They steamed the crabs with ginger and ate them with vinegar from River. | 螃蟹配薑清蒸，沾臨江鎮的醋吃。
Yu left: Chen's vinegar. He'd be proud, if he were the kind to smile. | 陳伯的醋。他會驕傲的，如果他是會笑的那種人。
narrator dim: Dun carried the basket down to the river and opened it. The crabs walked off sideways. | 大墩把籃子提到河邊打開。螃蟹橫著走掉了。
Dun right: Go home. | 回家吧。
Yu left: They'll tell their friends. Next week we'll have a boatful. | 牠們會告訴朋友。下週就一整船了。

day 5 question 4 reply 6 end 7 award 5 3
A: Paint it gold | 塗成金的
B: Leave it plain | 保持原色
narrator hide: The cat had discovered a loose tile, and was sitting on it as on a throne. | 貓掌櫃發現一片鬆瓦，像坐龍椅一樣坐在上面。
Cat left: This tile is mine. It shall be marked. | 這片瓦歸我，要做記號。
Wen right: It is a loose tile, sir. It should be mended. | 掌櫃，那片瓦鬆了，該修。
Cat left: Paint it gold, or leave it plain and humble like me. | 塗成金的，或者像我一樣保持樸素。
narrator dim: Tao painted the tile gold. The cat never sat on it again. It only looked at it. | 阿桃把瓦塗成金色。貓掌櫃不再坐它，只看著它。
Cat left: Some things are too good to sit on. | 有些東西，好到不能坐。
narrator dim: Dun nailed it down, plain. The cat slept on it all autumn. | 大墩把瓦釘牢，沒上色。貓掌櫃在上面睡了一秋。
Cat left: Humble. Like me. | 樸素。像我。

day 6 question 4 reply 7 end 8 award 3 5
A: Tie it with string | 用繩子綁
B: Put it in the jar | 放進罈裡
Chen left: I was passing. I wasn't visiting. I brought vinegar by accident. | 我是路過，不是來看你們。醋是不小心帶的。
Tao right: Chen! You came all the way from River by accident? | 陳伯！你不小心從臨江鎮一路走來？
Chen left: It's a long accident. Where does your Granny keep her pickles? | 很長的不小心。你婆婆的醃菜放哪？
Yun right: Where a sour old man can't reach them. | 放在酸老頭子拿不到的地方。
narrator dim: Chen tied a string round his bottle and lowered it gently to Granny's window. | 陳伯用繩子綁住醋瓶，輕輕吊到婆婆窗口。
Yun right: Vinegar on a string. You always were a romantic. | 吊著送醋。你一向很浪漫。
Chen left: Don't be disgusting. | 別噁心了。
narrator dim: He poured a drop into Granny's pickle jar. She tasted it, and said nothing. | 他往婆婆的醃菜罈倒了一點。她嚐了，沒說話。
Chen left: That's the best thing she's ever said to me. | 這是她對我說過最好聽的話。

day 7 question 4 reply 6 end 7 award 5 3
A: Mend his coat | 補他的外套
B: Keep it torn | 破著穿
Lark left: My coat's torn! I ran through a bramble at full speed. Three weeks ago. | 我外套破了！全速衝過荊棘叢，三週前的事。
Yun right: Your coat has been torn since the year of the snake. | 你的外套從蛇年就破了。
Lark left: Then it's a very fast coat. It's been everywhere before me. | 那它是件很快的外套，什麼地方都比我先到。
Tao left: Mend it, or keep it like a map of your travels? | 補一補，還是留著當你的旅行地圖？
narrator dim: Granny mended it under the lamp. Each patch was a different colour. | 婆婆在燈下縫補，每塊補丁顏色都不一樣。
Yun right: Now you look like a quilt. Off you go. Slowly. | 這下你像床被子了。去吧，慢慢走。
narrator dim: Lark pointed at each tear in turn: a gate, a goat, a wedding, a wall. | 雲雀指著破洞：一扇門、一隻羊、喜宴、一堵牆。
Lark left: That one was the goat. Tremendous goat. | 這個是羊弄的。好大一隻羊。

day 8 question 4 reply 6 end 7 award 5 3
A: Light a lantern | 點燈籠
B: Sit in the dark | 摸黑坐著
narrator hide: The nights were drawing in. Supper on the roof now ended in the dark. | 天黑得越來越早，屋頂的晚飯吃到後來都摸黑了。
Wen left: In July I could read here until the ninth hour. Now I cannot find my bowl. | 七月我能在這兒讀到九點。現在連碗都找不到。
Dun right: It's here. I'm eating from it. | 在這裡。我在用它吃。
Tao right: Lantern, or shall we see what the dark's like? | 點燈籠，還是試試黑暗？
narrator dim: Tao lit the old red lantern. The faces came back, warm and orange and chewing. | 紅燈籠一點，大家的臉又回來了，橘橘的，在嚼。
Wen left: There's my bowl. And Dun's chin in it. | 我的碗找到了，大墩的下巴在裡面。
narrator dim: In the dark, the city lamps came on one by one, like someone laying a table. | 黑暗裡，城裡的燈一盞盞亮起，像有人在擺桌子。
Tao right: That's the best view we've got, and I never noticed. | 這是我們最好的風景，我竟然從沒發現。

day 9 question 4 reply 6 end 7 award 3 5
A: Let him win | 讓他贏
B: Play to win | 認真下
Gu left: Wen! A game of chess? I've lost twenty-three times this year. I love it. | 文硯！下盤棋？我今年輸了二十三次，愛死了。
Wen right: Master Gu! You came all the way from the Tower? | 顧秀才！你從望月台大老遠來？
Gu left: I came to lose to someone new. The capital's got bored of beating me. | 我來找新人輸。京城的人都贏膩了。
Tao left: Let him win for once, or give him what he came for? | 讓他贏一次，還是給他想要的？
narrator dim: Wen made a careful mistake. Gu saw it at once, and refused to take it. | 文硯小心地下錯一步。顧秀才一眼看穿，拒絕吃子。
Gu left: No charity! Beat me properly! It's the only way I learn anything. | 不要施捨！好好贏我！這是我唯一學東西的方法。
narrator dim: Wen won in forty moves. Gu applauded, and asked for a rematch at once. | 文硯四十步贏了。顧秀才鼓掌，馬上要再一盤。
Gu left: Twenty-four! A record! | 二十四次！新紀錄！

day 10 question 4 reply 6 end 7 award 5 3
A: Keep it for soup | 留著煮湯
B: Give it to Ou | 送給阿藕
narrator hide: A huge white radish had come with the vegetables. It was nearly as big as Wen. | 送菜的帶來一根大白蘿蔔，幾乎跟文硯一樣大。
Tao left: Look at him! He's a prince among radishes. | 看看它！蘿蔔裡的王子。
Wen right: It has my posture. I am not sure how I feel about that. | 它跟在下一個站姿。不知道該作何感想。
Dun left: Soup for a week. | 夠煮一週湯。
narrator dim: The radish went into the pot with pork bones. Wen had the first bowl, as a courtesy. | 蘿蔔跟排骨一起下鍋。文硯喝第一碗，以示禮貌。
Wen right: Delicious. I apologise to him. | 好喝。在下向它道歉。
narrator dim: Dun carried it to Lotus on his back. Ou said she didn't need it, and kept it. | 大墩背它到荷香村。阿藕說她不需要，然後收下了。
Dun left: She smiled. A bit. | 她笑了。一點點。

day 11 question 3 reply 5 end 6 award 5 3
A: Make it like Wen | 做得像文硯
B: Make it like the cat | 做得像貓
narrator hide: Dun had carried home a bundle of rice straw from the harvest, and a plan. | 大墩從收割完的田裡扛回一捆稻草，還有個主意。
Dun left: Scarecrow. For the roof pots. Sparrows. | 稻草人。顧屋頂的菜盆。防麻雀。
Tao right: Let's make it look like someone! Wen, or the landlord? | 做成某個人的樣子吧！文硯，還是掌櫃？
narrator dim: They dressed it in Wen's old robe and glasses. No sparrow came near it all week. | 稻草人穿文硯的舊袍、戴眼鏡。整週沒麻雀敢靠近。
Wen left: I have never been so feared. I find I enjoy it. | 在下從沒被這麼敬畏過。原來挺享受的。
narrator dim: The straw cat had ears and a proud tail. The real cat walked round it three times. | 稻草貓有耳朵和驕傲的尾巴。真貓繞著它走了三圈。
Cat right: There can be only one landlord. | 掌櫃只能有一個。

day 12 question 4 reply 6 end 7 award 3 5
A: Keep the kitten | 留下小貓
B: Find its mother | 找牠媽媽
narrator hide: A kitten had climbed up the vine and was crying on the ridge of the roof. | 一隻小貓爬藤上來，在屋脊上哭。
Cat left: An intruder. Small, but an intruder. | 入侵者。很小，但是入侵者。
Tao right: She's tiny! Can we keep her? | 牠好小！可以留下嗎？
Cat left: I shall consider the application. | 申請我會考慮。
narrator dim: The kitten fell asleep against the cat. The cat did not move for three hours. | 小貓靠著貓掌櫃睡著了。掌櫃三個時辰沒動過。
Cat left: Approved. She may be my assistant. Unpaid. | 批准了。牠可以當我的助理。無薪。
narrator dim: Dun carried her down the lane. A grey cat ran out and took her by the neck. | 大墩把小貓抱到巷口。一隻灰貓衝出來叼走了牠。
Cat left: Good. Tell her mother she owes me rent for one evening. | 很好。跟牠媽說，欠我一晚房租。

day 13 question 4 reply 6 end 7 award 5 3
A: One pear each | 一人一顆
B: Stew them together | 一鍋燉
Cui left: Pears from Jade, the first of the year. Never cut one to share, mind. | 碧玉鎮的梨，今年頭一批。記住，梨不可切開分。
Tao right: Why not? | 為什麼？
Cui left: Share a pear, part from a friend. Old saying. I don't make the rules. | 分梨就是分離。老話說的，規矩不是我定的。
Yun right: She makes all the rules. One each, or all in one pot? | 規矩都是她定的。一人一顆，還是全丟一鍋？
narrator dim: Everyone got a whole pear. Dun's looked like a grape in his hand. | 每人一整顆梨。在大墩手裡像顆葡萄。
Cui left: There. Nobody's going anywhere. | 好了。誰也不會走。
narrator dim: The pears stewed with rock sugar until they went clear as glass. | 梨加冰糖燉到透明，像玻璃一樣。
Yun right: In one pot, they can't part. Cui, you old fox, you planned this. | 一鍋燉就分不開了。翠姨，你這老狐狸早算好了。

day 14 question 4 reply 6 end 7 award 5 3
A: Let her sort it | 讓她整理
B: Ask her to cook | 請她掌勺
narrator hide: Ou came from Lotus for a day, and went straight into the inn's kitchen. | 阿藕從荷香村來玩一天，一進門就直奔廚房。
Ou left: Your ladles are in the wrong drawer. Your salt is too far from the stove. | 你們的湯杓放錯抽屜了。鹽離灶太遠。
Tao right: It's always been like that! | 一直都是這樣放的！
Ou left: Then it's always been wrong. | 那就是一直放錯了。
narrator dim: Ou moved everything. Tao cooked supper twice as fast, and was very annoyed about it. | 阿藕把東西全換了位置。阿桃煮飯快一倍，氣得很。
Tao right: Don't you dare go home. | 你敢回家試試。
narrator dim: Ou cooked her grandfather's lotus soup and let nobody stir it, not even Granny. | 阿藕煮了爺爺的蓮藕湯，誰都不准攪，婆婆也不行。
Yun right: Good. Somebody in this inn finally listens to nobody. | 很好。這店裡總算有個誰的話都不聽的人。

day 15 question 4 reply 6 end 7 award 3 5
A: Cook for him | 煮給他吃
B: Hear his news | 聽他近況
Kong left: I walked down from the mountain. The monastery garden gave too many beans. | 我從山上走下來。寺裡的菜園豆子種多了。
Tao right: Master Kong! Did the panda come? | 空師父！熊貓也來了嗎？
Kong left: He ate half the beans on the way. So he stayed home, ashamed. | 牠路上吃了一半豆子，羞得留在家裡。
Wen right: Shall Tao cook him supper, or shall we have his news? | 讓阿桃煮晚飯給他，還是聽他說近況？
narrator dim: Tao cooked him beans in five ways. Kong ate them slowly, one way at a time. | 阿桃把豆子做了五種吃法。空師父一種一種慢慢吃。
Kong left: The fourth is a prayer. The fifth is a joke. Both are good. | 第四種是禱告，第五種是笑話，都很好。
Kong left: The snow came early on the peak. The panda sleeps in the kitchen now. | 山頂的雪來得早。熊貓現在睡在廚房裡。
Dun right: Lucky panda. | 好命的熊貓。

day 16 question 5 reply 7 end 8 award 5 3
A: Trim his beard | 修鬍子
B: Leave him wild | 隨他去
Yun left: Dun. Your beard has a chestnut in it. | 大墩，你鬍子裡有顆栗子。
Dun right: Saving it. | 留著的。
Yun left: For what? | 留著幹嘛？
Dun right: Winter. | 過冬。
Tao left: Trim it before the guests see, or leave him be? | 趁客人看到前修一修，還是隨他？
narrator dim: Granny trimmed it with the kitchen scissors. She found a chestnut, a button and a bean. | 婆婆拿剪刀修，找到一顆栗子、一顆扣子、一顆豆。
Dun right: My button. Thanks. | 我的扣子。謝謝。
narrator dim: In the morning, a small bird was sitting in Dun's beard, looking at the chestnut. | 早上，一隻小鳥坐在大墩鬍子裡，盯著那顆栗子。
Dun right: Shh. Guest. | 噓，有客人。

day 17 question 4 reply 6 end 7 award 5 3
A: Ginger tea | 薑茶
B: A warm brick | 暖磚頭
narrator hide: The cat sneezed. Then again. Then he looked at everyone as if they had done it. | 貓掌櫃連打兩個噴嚏，瞪著大家，像是他們打的。
Cat left: I do not have a cold. The cold has me. | 我沒有著涼。是涼著了我。
Wen right: First cool nights, sir. Even landlords catch them. | 掌櫃，入秋頭幾晚，掌櫃也會著涼。
Tao right: Ginger tea, or something warm to sleep on? | 喝薑茶，還是弄個暖的給他睡？
narrator dim: Tao poured ginger tea into a saucer. The cat drank it with dignity, then asked for more. | 阿桃倒了一碟薑茶。貓掌櫃莊重地喝完，又要一碟。
Cat left: Medicinal. Write it in the books as medicinal. | 這是藥。帳上記成藥錢。
narrator dim: Dun warmed a brick in the stove and wrapped it in a towel. The cat slept on it till noon. | 大墩把磚頭烤熱，用布包好。貓在上面睡到中午。
Cat left: This brick is now a member of staff. | 這塊磚頭正式入職。

day 18 question 4 reply 6 end 7 award 3 5
A: Bake a cake | 烤蛋糕
B: Write him a birth paper | 寫張出生帖
Tao left: Dun. How old are you? | 大墩，你幾歲？
Dun right: Don't know. Caravan never said. | 不知道。商隊沒說過。
Wen left: Then I propose a birthday. Today. The numbers are neat. | 那在下提議給你一個生日，就今天，日子很整齊。
Dun right: ...Okay. | ……好。
narrator dim: Tao baked a cake the size of a cartwheel. Dun ate it slowly, in silence, beaming. | 阿桃烤了個車輪大的蛋糕。大墩默默吃，笑得發亮。
Dun right: Best day. Every year now. | 最好的一天。以後每年都要。
Wen left: A birth paper. Name: Dun. Age: plenty. Afraid of: geese. Nothing else. | 出生帖。名：大墩。年紀：很夠。怕：鵝，僅此。
Dun right: True. Frame it. | 都是真的。裱起來。

day 19 question 4 reply 6 end 7 award 5 3
A: Save the last one | 留最後一顆
B: Share it out | 分掉
narrator hide: The fig tree over the wall had dropped its last figs onto the roof. | 牆那邊的無花果樹，把最後幾顆果子掉在了屋頂上。
Tao left: The neighbour's figs! They fell onto our roof. Legally, they're ours. | 鄰居的無花果！掉在我們屋頂上，依法歸我們。
Wen right: I am not sure that is the law. | 在下不確定法律是這麼說的。
Cat right: It is my law. | 是我的法律。
narrator dim: They saved the last fig and dropped it back over the wall with a note: "Yours." | 最後一顆附上字條，丟回牆那邊：「您的。」
Tao left: In the morning there were three figs on our roof. And a note: "Yours." | 隔天早上，屋頂多了三顆，還有字條：「您的。」
narrator dim: They cut each fig in four. It was like eating honey wrapped in a purse. | 每顆切成四份。吃起來像蜜裝在小錢袋裡。
Cat right: Mine had a worm. Delicious. | 我那份有蟲，美味。

day 20 question 4 reply 6 end 7 award 5 3
A: Write back | 寫回信
B: Race Lark there | 跟雲雀比快
Wen left: My mother sends a letter. She says the inn's noise reaches Canal. | 我娘來信了，說客棧的吵鬧傳到了老家。
Tao right: It can't. Canal is three days away. | 不可能。那裡要走三天。
Wen left: She says she can feel it. She is usually right about that sort of thing. | 她說她感覺得到。這類事她通常都對。
Lark left: Reply? I'll take it! At once! Roughly. | 要回信嗎？我送！馬上！大概。
narrator dim: They all signed. Dun signed with a drawing of a bowl. | 大家都簽了名。大墩畫了一個碗當簽名。
Wen left: She'll know it's Dun. She'll say he's too thin. | 她會知道是大墩，然後說他太瘦。
narrator dim: Wen walked to Canal in three days. Lark arrived a week later, surprised. | 文硯三天就走到了老家。雲雀一週後才到，很驚訝。
Lark left: A tie! | 平手！

day 21 question 4 reply 6 end 7 award 3 5
A: Count the shells | 數貝殼
B: Make a soup | 煮湯
Hai left: Dried scallops for winter soup. And the shells the tide gave back. | 過冬煮湯的干貝，還有潮水送回來的貝殼。
Tao right: Hai! You walked all this way again? | 海伯！你又大老遠走來？
Hai left: Your Granny went to the end of the world for my salt. A walk is nothing. | 你婆婆為我的鹽走到天涯海角，這點路算什麼。
Yun left: Shells first, or soup first? | 先數貝殼，還是先煮湯？
narrator dim: They laid the shells in a row along the tiles. The roof smelled faintly of the sea. | 大家把貝殼沿著瓦排成一排，屋頂上有淡淡的海味。
Hai left: Forty-one. One for every year I've boiled the sea. | 四十一個。我煮海一年一個。
narrator dim: Three scallops in the fish soup, and the broth turned bright as morning. | 魚湯裡放三顆干貝，湯就亮得像早晨。
Yun left: Good. Your salt's better, though. Don't let it go to your head. | 不錯。不過你的鹽更好。別因此得意。

day 22 question 4 reply 6 end 7 award 5 3
A: Quiz him | 考考他
B: Feed him for luck | 請他吃好彩頭
Kui left: I'm off to sit it a thirty-first time. Wen, you've passed. Test me. | 我要去考第三十一次了。文硯，你考中了，考考我。
Wen right: Master Kui! You said thirty was a round number. | 魁老！您說過三十是個整數。
Kui left: So is thirty-one, if you squint. | 三十一也是，瞇著眼看的話。
Tao left: Test him, or feed him something lucky? | 考他，還是請他吃點吉利的？
narrator dim: Wen asked the hardest question he knew. Kui answered it perfectly, then forgot his own name. | 文硯出了最難的題。魁老全答對，卻忘了自己是誰。
Kui left: I always know it here. It's the cell that forgets. | 在這裡我都記得。是考場會忘。
narrator dim: Tao steamed a whole fish, head to tail, for a whole success. Kui ate every bite. | 阿桃蒸了整條魚，有頭有尾。魁老吃個精光。
Kui left: Thirty-one trees, then. Or one seal. Both are nice. | 那就種第三十一棵樹，或者拿一個印。都好。

day 23 question 4 reply 6 end 7 award 5 3
A: Wash them | 洗一洗
B: Show him | 給他看
Jin left: I've come to inspect your plates. For the guild. Not for any other reason. | 我來檢查你們的盤子。為了廚會，沒別的原因。
Tao right: You miss washing up here. | 你想念在這兒洗碗。
Jin left: I do not. Where's the soap? Where's the good cloth? | 才沒有。肥皂呢？那條好抹布呢？
Wen right: Shall he wash them, or just look? | 讓他洗，還是只讓他看？
narrator dim: Jin washed every plate in the inn. He hummed. He did not know he was humming. | 金老闆把每個盤子都洗了，哼著歌，自己不知道。
Jin left: Disgraceful. I'll be back next week to check. | 真不像話。下週我還要來檢查。
narrator dim: Wen handed him a plate. Jin held it to the lantern and sighed. | 文硯遞給他一個盤子。金老闆舉到燈前，嘆了口氣。
Jin left: A smudge. I knew it. Give me the cloth. | 有一點污痕，我就知道。抹布給我。

day 24 question 4 reply 6 end 8 award 3 5
A: Take them off | 摘下眼鏡
B: Eat blind | 看不見照吃
narrator hide: The first hot soup of autumn came up the stair. Wen's glasses went white at once. | 入秋第一鍋熱湯端上來，文硯的眼鏡立刻白了。
Wen left: I am blind. I can smell the soup, but I cannot see it. | 在下瞎了。聞得到湯，看不見湯。
Tao right: Every year! Every first soup! | 年年都這樣！每年第一鍋湯！
Dun left: Glasses off, or eat blind? | 摘眼鏡，還是摸黑吃？
narrator dim: Without his glasses, Wen raised his cup and toasted Granny. It was the cat. | 文硯摘了眼鏡，舉杯敬婆婆。敬的是貓。
Cat right: Accepted. | 收下了。
narrator dim: Wen ate blind, by smell alone, and found the best piece of pork in the pot. | 文硯看不見，光靠鼻子，撈到了鍋裡最好的一塊肉。
Tao right: How did you do that? | 你怎麼辦到的？
Wen left: Years of practice. Not at soup. At exams. | 多年練習。不是喝湯，是考試。

day 25 question 4 reply 6 end 7 award 5 3
A: A whistling kettle | 會叫的壺
B: A letter from Dun | 大墩寫的信
Ying left: It's Mother's birthday soon. What do you give a woman who shouts at camels? | 我娘快生日了。要送什麼給一個罵駱駝的女人？
Tao right: Something that shouts back! | 送個會回嘴的！
Dun left: Or something quiet. | 或者送個安靜的。
Ying left: A kettle that whistles, or a letter from Little Dun? | 會叫的水壺，還是小墩寫的信？
narrator dim: They found a kettle that shrieked like a market. Ying tested it twice. | 他們找到一個叫起來像菜市場的壺。英子試了兩遍。
Ying left: She'll shout back at it every morning. She'll love it. | 她每天早上都會跟它對罵。她會愛死的。
narrator dim: Dun wrote for an hour, and the letter said: "Thank you. Dun." | 大墩寫了一個時辰，信上寫著：「謝謝。大墩。」
Ying left: She'll cry. Loudly. At the camels. | 她會哭的。很大聲。對著駱駝哭。

day 26 question 4 reply 6 end 7 award 5 3
A: Run his stall | 替他顧攤
B: Take him soup | 送湯給他
narrator hide: The noodle seller across the street had a cold, and his stall stood dark. | 對街賣麵的著了涼，攤子黑著燈。
Tao left: His customers are just standing there, holding their bowls! | 他的客人就站在那裡，捧著碗！
Wen right: He has sold noodles at that corner every evening for thirty years. | 他在那個街角每晚賣麵，賣了三十年。
Dun left: Help him. | 幫他。
narrator dim: Tao ran his stall all evening and sold out by the second hour. | 阿桃替他顧了一晚的攤，不到二更就賣光了。
Tao left: He heard. He's up already. He says he's better out of pure jealousy. | 他聽說了，已經爬起來了。說是氣好的。
narrator dim: Dun carried a pot of ginger soup across the street, and came back without the pot. | 大墩端了一鍋薑湯過街，回來時鍋不見了。
Dun left: He kept it. Good sign. | 他把鍋留下了。好兆頭。

day 27 question 4 reply 6 end 7 award 3 5
A: Keep the old sign | 留舊招牌
B: Paint a new one | 畫新招牌
Yun left: The sign's faded. "Hearth Inn" looks like "Heart Inn". | 招牌褪色了，「老灶房」看起來像「老房」。
Tao right: I like "Heart Inn". | 我喜歡「老房」。
Yun left: Then they will come in wanting to be loved as well as fed. | 大家會以為是間空屋。
Wen right: Keep it, or paint it fresh? | 留著，還是重新畫？
narrator dim: They kept the old sign, and wiped it clean. The letters came back, faint and proud. | 舊招牌擦乾淨了。字又浮出來，淡淡的，很驕傲。
Yun left: Your grandfather painted that. Badly. Leave it. | 那是你外公畫的。畫得很醜。留著吧。
narrator dim: Wen painted the new one. Every stroke was exact. The cat approved it personally. | 文硯畫了新招牌，筆筆精準。貓掌櫃親自核准。
Cat left: Now add "and the Cat". In gold. | 現在加上「與貓掌櫃」。用金色。

day 28 question 4 reply 6 end 7 award 5 3
A: Follow the smell | 跟著香味
B: Guess the dish | 猜是什麼菜
narrator hide: A wonderful smell drifted up from the lane. Nobody at the inn was cooking. | 巷子裡飄上來一陣好香。店裡沒人在煮東西。
Flea left: Braised duck. Star anise. Too much salt. Four doors down. | 滷鴨，八角，鹽太多，往下第四家。
Tao right: Flea! How do you do that? | 小跳蚤！你怎麼辦到的？
Flea left: Same nose I used for pockets. Now I use it for lunch. Honest work. | 以前聞錢包的鼻子，現在拿來聞午飯。正經差事。
narrator dim: They followed the smell down the lane. It was an old man, cooking for his cat. | 大家循香下巷，是個老人在煮飯給他的貓吃。
Cat right: I knew it. Some cats have staff. | 我就知道。有些貓是有僕人的。
Tao right: Duck with plums? Duck with ginger? Duck with a secret? | 梅子鴨？薑鴨？有秘方的鴨？
Flea left: Duck with regret. He burnt it. Smell that? | 後悔鴨。他燒焦了。聞到沒？

day 29 question 4 reply 6 end 7 award 5 3
A: Send Qiu a box | 寄點心給秋大娘
B: Make a promise | 許個約
narrator hide: The last night of September. The air smelled of smoke and apples. | 九月的最後一晚，空氣裡有煙和蘋果的味道。
Tao left: Next month it'll be cold enough for hot pot. I can feel it in my ladle. | 下個月就冷得能吃火鍋了。我的湯杓感覺得到。
Wen right: Your ladle and my knees should open a weather stall. | 你的湯杓跟我的膝蓋，可以合開一家氣象攤。
Dun left: Hot pot. On the roof. | 火鍋。在屋頂上。
narrator dim: Tao packed chestnut cakes for Qiu at Maple. Lark swore they'd be there by spring. | 栗子糕寄給楓葉鎮的秋大娘。雲雀發誓春天前送到。
Lark left: Spring of which year, I didn't say. | 哪一年的春天，我可沒說。
narrator dim: They shook on it: on the first cold night, hot pot on the roof, and everybody comes. | 大家拉勾：第一個冷夜，屋頂火鍋，誰都要來。
Yun left: And bring a good warm coat. You know who said that. | 帶件好的暖外套。你們知道是誰說的。
