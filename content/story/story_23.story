# Summit: the top of the pilgrims' road, a silent tea master, and an essay cut to the bone.
story 23

chapter 0
backdrop 6
narrator hide: The pilgrims' road climbed the holy mountain in steps, thousands of them. | 香客的路沿著聖山往上，一級一級，好幾千級。
Wen left: Three thousand and six... "The gentleman is not a vessel." Three thousand and seven... | 三千零六……「君子不器。」三千零七……
Dun right: Wen. The books. Do you need all of them? | 文硯。這些書。全都要嗎？
Wen: Every one, Dun. The examiners always ask about the book you left at home. | 每一本都要，大墩。留在家裡的那本，考官偏要考。
Tao right: Is there lunch at the top? Somebody must cook for all these pilgrims! | 山頂有午飯嗎？總得有人給這麼多香客做飯吧！
Yun right: There's an inn by the temple gate. Jing keeps it. Don't expect conversation. | 廟門邊有家客棧，老靜開的。別指望他陪你聊天。
backdrop 30
narrator hide: At the summit a temple floated on a sea of cloud, with an inn at its gate. | 山頂上，一座廟浮在雲海裡，廟門邊是一家客棧。
Wen left: Three thousand three hundred and thirty-three! Madam, the steps end on a lucky number. | 三千三百三十三！老夫人，台階剛好停在吉數上。
Yun right: They built it that way so that the pilgrims would stop complaining. | 故意修成這樣，好讓香客別再抱怨。
narrator dim: A thin old man came out of the inn with a tray of tea, and said nothing at all. | 客棧走出一個瘦老頭，端著一盤茶，一聲不吭。
Tao left: Hello! I'm Tao! Are you Jing? Do you cook? What do you cook? | 你好！我是阿桃！你是靜師傅嗎？你會做菜嗎？
narrator dim: He put a cup of tea in her hands, and went on saying nothing. | 他把一杯茶放進她手裡，繼續一句話也不說。
Yun right: Hello, Jing. Still not talking? | 老靜，還是不說話？
narrator dim: Jing bowed to Granny, poured her a cup, and poured Dun two. | 他向婆婆鞠了個躬，給她倒一杯，給大墩倒兩杯。
Dun right: He's all right. | 他不錯。
Wen left: He has not asked my name. Nor my business. Nor anything at all! | 他沒問在下姓名，也沒問來意，什麼都沒問！

chapter 1
backdrop 2
narrator hide: Jing's kitchen had an oven, a tea wok, a barrel of salted fish and a ham on a hook. | 廚房有一座爐、一口炒茶鍋、一桶醃魚、一掛臘肉。
Tao left: Granny, why doesn't he talk? Is he cross? Is he ill? Is he hungry? | 婆婆，他怎麼不說話？生氣了？病了？餓了？
Yun right: He talked for forty years. Then he came up here, and he stopped. | 他說了四十年的話，然後上了山，就不說了。
Yun: He once talked at my inn for three days. Nobody else got a word in. | 他在我店裡一口氣說了三天，誰也插不上嘴。
Wen left: Three days! What about? | 三天！說什麼？
Yun: Mostly about how he ought to talk less. | 大半在說自己該少說點。
narrator dim: Jing tapped the barrel, the ham and the oven, then held up ten fingers, over and over. | 靜師傅拍拍木桶、臘肉和爐子，一再比出十根手指。
Tao left: Ten? Fifty? A hundred dishes? A hundred o'clock? | 十？五十？一百道菜？一百更天？
Yun right: Two hundred pilgrims. They climb all night for the sunrise, and come down starving. | 兩百個香客。摸黑爬上來看日出，看完餓得發昏。
Tao left: Starving pilgrims! Oh, I can do starving pilgrims. What do they eat? | 餓昏的香客！這我最拿手。他們吃什麼？
narrator dim: Jing pointed: the salted fish, baked; the pork, baked; the ham, steamed and cut on a board. | 靜師傅一一指著：醃魚烤，豬肉烤，臘肉蒸了切片。
Tao: And the tea? | 茶呢？
narrator dim: Jing poured a fresh cup, put it in her hands, and waited. | 靜師傅新倒一杯，放進她手裡，等著。
Tao: ...Oh. It's lovely. It tastes like standing on top of a mountain. | ……哇。好喝。喝起來像站在山頂上。
Dun right: We are on top of a mountain. | 我們就在山頂上。
Tao: Then it's very accurate tea. | 那這茶真準。

chapter 2
backdrop 2
narrator hide: Before dawn Jing roasted the new leaves in the wok, turning them with his bare hands. | 天沒亮，靜師傅就在鍋裡炒新茶，空手翻葉。
Tao left: Bare hands! Doesn't it burn? | 空手！不燙嗎？
narrator dim: Jing shook his head, and turned the leaves, and pressed them, and turned them again. | 靜師傅搖搖頭，翻葉、壓葉，再翻。
Wen left: Master Jing, may I ask how hot the wok should be, for how long, and how many turns? | 靜師傅，請教鍋該多熱、炒多久、翻幾下？
narrator dim: Jing poured him a cup of tea. | 靜師傅給他倒了一杯茶。
Wen: That is not an answer. That is a beverage. | 這不是答案，這是飲料。
Yun right: It's the answer. Drink it and stop counting. | 這就是答案。喝了，別數了。
Tao left: Let me try! ...Ow! Ow! It's fine! Ow! | 讓我試！……燙！燙！沒事！燙！
narrator dim: Tao's leaves went into the cups, and each cup brewed on its own, as slowly as it liked. | 阿桃炒的葉子下了杯，每杯自己泡，愛多慢就多慢。
Tao: Come on, cup. Come on! The pilgrims are coming! | 快呀，杯子，快呀！香客要來了！
Yun right: Shouting at tea. I brought you up better than that. | 對著茶大叫。我可沒這樣教你。
Tao: You shout at the oven! | 你都對著爐子叫！
Yun: The oven deserves it. | 爐子活該。
narrator dim: In its own time the tea turned green, then gold. Jing nodded once. | 茶照自己的步調轉綠，再轉金黃。靜師傅點了下頭。
Dun right: That's a yes. | 那是說好。
Wen left: Dun, how do you always know what he means? | 大墩，你怎麼總知道他的意思？

chapter 3
backdrop 30
narrator hide: While the tea brewed, Wen sat on the temple steps with his practice essay. | 趁茶在泡，文硯坐在廟前台階上，拿出他的習作。
Wen left: Master Jing, would you read my essay? It is on the examiners' own topic. | 靜師傅，能看看在下的文章嗎？是考官出過的題。
narrator dim: Jing read for a long time. Then he poured a quarter of a cup, and handed it back. | 靜師傅讀了很久，倒了四分之一杯茶，連文章遞回。
Wen: A quarter. What does a quarter mean? | 四分之一。這是什麼意思？
Tao right: Maybe he's saving tea. | 也許他在省茶葉。
Yun right: It means a quarter as long. | 意思是：只要四分之一長。
Wen: A quarter! Madam, the essay has eight parts! Which six do I cut? | 四分之一！老夫人，文章有八股！要砍哪六股？
Yun: The six that say what the other two have said already. | 砍掉把另外兩股的話再說一遍的那六股。
Wen: They all say it! That is the point! That is how it is done! | 每股都在說同一件事！本來就該這麼寫！
Dun right: How many words? | 多少字？
Wen: Four thousand. And a few. | 四千。多一點。
Dun: I've said fewer. All my life. | 我這輩子說的都沒那麼多。
Tao left: Say it like an order, Wen! "Two noodles, no onion, quick." Done! | 像點菜那樣說！「兩碗麵，不要蔥，快。」完！
Wen right: "Two noodles, no onion" is not a classical theme. | 「兩碗麵不要蔥」可不是經義題。
Tao: It is if you're hungry. | 餓的時候就是。
narrator hide: Wen took up his brush, and looked for a long time at the first of his four thousand words. | 文硯提起筆，盯著四千字裡的第一個字，看了很久。

chapter 4
backdrop 2
narrator hide: In the dark, lanterns came up the mountain: the pilgrims, two hundred of them. | 黑暗中，燈籠一盞盞爬上山來：香客，足足兩百個。
Tao left: Fish in the oven! Pork in the oven! Ham in the steamer! Dun, the board! | 魚進爐！肉進爐！臘肉上蒸籠！大墩，砧板！
Dun right: Board. | 砧板。
narrator dim: Dun cut the steamed ham in one long stroke, thin as paper, and it filled every bowl. | 大墩一刀切下蒸好的臘肉，薄如紙，碗碗都滿了。
Wen left: Dun! That is eleven bowls in one cut! | 大墩！一刀十一碗！
Dun right: And four. | 再加四。
Tao left: The pork gets this topping, or that one, or both! Wen, who wants which? | 烤肉加這樣、加那樣，還是都加！文硯，誰要哪樣？
Wen right: Table four, both. Table nine, the green one. Table twelve is asleep on its feet. | 四桌兩樣都要。九桌要綠的。十二桌站著睡著了。
narrator dim: The salted fish came out of the oven golden, and smelled of the whole sea. | 醃魚出爐，金黃油亮，聞起來像一整片海。
Yun right: Too salty? Tell me. | 太鹹嗎？說給我聽。
Tao left: Just right, Granny. Salty as a sailor, and soft as a pillow. | 剛好，婆婆。鹹得像水手，軟得像枕頭。
Yun right: A pilgrim who's climbed all night wants salt, and then a pillow. | 爬了一夜的香客，就要鹹的，然後要枕頭。
narrator dim: Two hundred pilgrims ate, drank their tea, and fell asleep in a row against the temple wall. | 兩百個香客吃飽喝足，靠著廟牆睡成一排。
Wen left: Tao, they have all slept through the sunrise. | 阿桃，他們全睡過了日出。
Tao right: They climbed all night for it! | 他們爬了一整夜就為了看日出！
Yun right: There's another one tomorrow. That's the beauty of the sun. | 明天還有一個。太陽就是這點好。

chapter 5
backdrop 18
narrator hide: That night Dun and Jing sat by the fire, and said nothing to each other for two hours. | 那夜大墩和靜師傅坐在火邊，兩個時辰一句話沒說。
Wen left: Dun. What are you two talking about? | 大墩。你們倆在聊什麼？
Dun right: Weather. | 天氣。
Wen: Neither of you has said a word! | 你們一個字都沒說！
Dun: He said it'll snow. I said not yet. | 他說要下雪。我說還沒。
narrator dim: Jing held up a hand to the wind, thought about it, and nodded at Dun. | 靜師傅把手伸進風裡，想了想，對大墩點點頭。
Dun right: He agrees. | 他同意了。
Wen left: I have written four thousand words, and he poured me a quarter cup. | 在下寫了四千字，他只倒了四分之一杯。
Wen: You grunt twice and he nods! It is a scandal. | 你哼兩聲，他就點頭！成何體統。
Dun right: Say less. | 少說點。
Wen: That is the whole of your advice? | 你的忠告就這樣？
Dun: Yes. | 對。
Wen: ...It was very efficient. | ……真是言簡意賅。
narrator dim: Wen took out his essay, and crossed out a page, then another, then nearly all of them. | 文硯拿出文章，劃掉一頁，又一頁，幾乎全劃了。
Wen: It hurts, Dun. Every word was a friend. | 好痛，大墩。每個字都是朋友。
Dun: Keep the best friends. | 留下最好的幾個。

chapter 6
backdrop 30
narrator hide: In the morning Wen brought Jing a thousand words. | 早上，文硯拿了一千字去給靜師傅。
narrator dim: Jing read them, and poured half a cup. | 靜師傅讀完，倒了半杯。
Wen left: Half! Madam, half! That is progress! | 半杯！老夫人，半杯！有長進！
Yun right: Half a cup of tea. Not half a pass. | 半杯茶而已，不是考中一半。
Wen: The examiners never gave me so much as a sip. | 考官連一口都沒給過在下。
Tao right: Wen, what's your essay about? Say it in one breath. | 文硯，你的文章在講什麼？一口氣說完。
Wen: The virtuous ruler is like the pole star: he keeps his place, and all turn about him. | 為政以德，譬如北辰，居其所而眾星共之。
Tao: So... a good king is like a good stove. He stays put, and everybody comes to him. | 所以……好皇帝像好爐灶。待著不動，大家都來找。
Wen: ...Tao, that is shockingly close. | ……阿桃，這實在近得嚇人。
Tao: Everything's about stoves, if you think about it. | 仔細想想，什麼事都跟爐灶有關。
Dun right: Or lunch. | 或午飯。
Tao: Stoves are for lunch. So that's the same. | 爐灶是做午飯的，那不就一樣。
narrator dim: Wen wrote all day. The pilgrims ate, the cups brewed, and his pile of paper shrank. | 文硯寫了一整天。香客吃飯，茶在泡，紙越來越少。
Wen left: Five hundred words. Four hundred. Three hundred and... no, that one stays. | 五百字。四百字。三百……不，這個字要留。
Yun right: Is he well? He hasn't said a word since lunch. | 他沒事吧？午飯後一個字都沒說。
Dun right: He's writing them. | 他在寫。
Yun right: Well. Jing has a great deal to answer for. | 哼。老靜可得負起責任。

chapter 7
backdrop 30
narrator hide: Before dawn the whole inn climbed the last steps to the temple, to see the sun rise. | 天亮前，一店人爬上最後幾級台階，到廟前看日出。
narrator: The temple yard was hung with red ribbons, each one a pilgrim's wish. | 廟院裡掛滿紅綢帶，每一條都是香客的心願。
Wen left: Half of these say "Let me pass the examination". I have read them. | 這裡一半寫著「保佑我考中」。在下讀過了。
Tao right: Tie one on, Wen! | 文硯，你也綁一條！
Wen: I have tied one on four times, in four temples. I wrote very long wishes. | 在下綁過四次，四座廟，每次都寫很長的願。
Yun right: Then write a short one this time. You've been practising. | 那這回寫短一點。你練過了。
narrator dim: Wen wrote one word on his ribbon, and tied it to the highest branch he could reach. | 文硯在綢帶上寫了一個字，綁在搆得著的最高枝上。
Tao left: What did you write? | 你寫了什麼？
Wen right: That is between me and the mountain. | 那是在下和山之間的事。
Dun right: I can reach higher. It says "home". | 我搆得更高。上面寫「家」。
Tao left: Home? Not "pass"? | 家？不是「中」？
Wen right: I have written "pass" four times. It never took. | 「中」字在下寫過四回，都不靈。
narrator dim: Then the sun came up out of the sea of cloud, and everyone forgot to speak. | 然後太陽從雲海裡升起來，大家都忘了說話。
narrator dim: Even Tao. Even Wen. For very nearly a minute. | 連阿桃也是。連文硯也是。足足快一分鐘。
narrator dim: Jing looked at them all, very pleased, and rang the temple bell. | 靜師傅看看大家，很是滿意，敲響了廟裡的鐘。
Tao left: That was better than lunch. | 那比午飯還好。

chapter 8
backdrop 2
narrator hide: On the last morning Wen gave Jing one sheet of paper. It was not even full. | 最後一天早上，文硯交給靜師傅一張紙，還沒寫滿。
Wen left: Three hundred words. I cannot cut one more. I have tried. I wept twice. | 三百字。一個也砍不掉了。在下試過，哭了兩回。
narrator dim: Jing read it. He read it again. Then he took up the teapot, and poured. | 靜師傅讀了一遍，又讀一遍，然後拿起茶壺倒茶。
narrator dim: He poured until the cup was full, and went on, until the tea ran over the table. | 倒到杯滿了還在倒，一直倒到茶流了一桌。
Tao right: It's running over! Is that good? Is that bad? Towel! | 滿出來了！這是好還是壞？抹布！
Yun right: That's the best mark on this mountain. I've never had one. | 那是這座山上最高的分數。我都沒拿過。
Wen: Madam, I think I may faint. | 老夫人，在下可能要暈了。
Dun right: Sit down first. | 先坐下。
narrator dim: Then Jing cleared his throat. It took a while: it had not been used for years. | 這時靜師傅清了清喉嚨，清了好久，多年沒用了。
narrator dim: "Good," said Jing. | 「好。」靜師傅說。
Wen left: He spoke! Madam, he spoke to me! | 他開口了！老夫人，他對在下開口了！
narrator dim: "Don't add anything," said Jing. | 「別再加字。」靜師傅說。
Wen: Not a word. I promise. I swear it. I give you my solemn and binding... | 一字不加。在下保證。在下發誓。在下鄭重承諾……
narrator dim: Jing poured him another cup, and Wen, for once, stopped. | 靜師傅又給他倒了一杯，文硯總算住了口。
Yun right: Jing, you old fraud. Four words, and he'll talk of nothing else till the capital. | 老靜，你這老騙子。就五個字，他能一路講到京城。
narrator hide: Jing poured Granny a cup too, and said nothing, very cheerfully. | 他也給婆婆倒了一杯，什麼都沒說，笑得很開心。

chapter 9
backdrop 30
narrator hide: On the far side of the summit, the road went down into a wide, dry country. | 山頂另一邊，路往下通進一片又寬又乾的地方。
Tao left: Granny, where's the next town? Is it far? Is it downhill? Is there lunch? | 婆婆，下一個鎮在哪？遠嗎？下坡嗎？有午飯嗎？
Yun right: West, then north, then east again. The capital's the long way round from here. | 往西，再往北，再回東邊。從這兒去京城得繞遠路。
Wen left: Madam, my map shows a short way. It goes straight east. | 老夫人，在下的地圖上有條近路，直直往東。
Yun right: The short way has no kitchen worth the name. We're cooking our way there, aren't we? | 近路上沒像樣的廚房。我們不是一路做菜過去嗎？
narrator dim: Jing came out with a packet of tea, wrapped in paper, and gave it to Wen. | 靜師傅拿來一包紙包的茶葉，交給文硯。
Wen left: For the examination? | 是給考試用的嗎？
narrator dim: Jing held up a whole cup, then shook his head, and held up a quarter. | 靜師傅比了一整杯，又搖搖頭，比了四分之一。
Dun right: A quarter cup before you write. No more. | 寫之前喝四分之一杯。不能多。
Wen: Dun, how do you know? | 大墩，你怎麼知道？
Dun: On the caravans, water was too dear to waste on talking. | 在商隊裡，水太金貴，捨不得拿來說話。
Tao left: The caravans! Dun, is that your old road down there? | 商隊！大墩，底下那條是你的老路嗎？
narrator dim: Far below, through the last of the cloud, a line of camels crawled across the sand. | 山下遠處，雲縫之間，一串駱駝在沙上慢慢爬。
Dun right: ...Yes. | ……是。
Tao: Then you know all the best places to eat! | 那你一定知道哪裡最好吃！
Dun: I know one. | 我知道一個。
narrator hide: He shouldered Wen's books, and went down the mountain first, a little faster than usual. | 他扛起文硯的書，第一個下山，比平常快了一點點。
