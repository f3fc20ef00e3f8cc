# Tao is the guest of honour at the Garden's blossom feast, in a dress with no apron.
person 43 TaoFlowers | Tao | 阿桃
activity 4

chapter 0
backdrop 1
narrator hide: A sedan chair stopped at the Hearth Inn, and a very straight old man stepped out of it. | 轎子停在老灶房門口，下來一位腰桿筆直的老先生。
Fu right: Good morning. I am Fu, steward to Miss Lan of the Garden. You may remember me. | 早安。我是蘭小姐府上的福管家，您或許記得我。
Tao left: Fu! Of course! Is Lan eating? Tell me she's eating. | 福管家！當然記得！蘭小姐有好好吃飯嗎？快說有。
Fu right: Three meals a day, madam, and a fourth she believes I do not know about. | 一天三餐，夫人，還有一餐她以為我不知道。
Tao left: Four! That's the best news I've had all year. | 四餐！這是我今年聽過最好的消息。
Fu right: Miss Lan invites you to the blossom feast, as her guest of honour. | 蘭小姐請您赴賞花宴，做她的上賓。
Tao left: Guest? I'll bring my knives. What are we cooking? | 上賓？我帶刀去。要煮什麼？
Fu right: Nothing, madam. A guest of honour does not cook. She sits, and is served. | 什麼都不煮，夫人。上賓不下廚，只坐著讓人伺候。
narrator dim: Tao sat down, very suddenly, as if someone had taken away her legs. | 阿桃一屁股坐下，好像腿被人抽走了。
Tao left: Sits. For how long? | 坐著。要坐多久？
Fu right: The whole afternoon. It is a great honour. | 整個下午。這是莫大的榮幸。
Wen left: Miss Lan has sent the rules. Rule one: the guest of honour wears what she is sent. | 蘭小姐附了規矩。第一條：上賓穿府上送來的衣裳。
Fu right: Quite so. Dun, if you would. | 正是。大墩，麻煩您。
narrator dim: Dun carried in a box tied with pink silk. Inside was a dress covered in flowers. | 大墩捧進粉紅絲帶的盒子，裡面是件繡滿花的衣裳。
Dun right: Pretty. | 好看。
Tao left: It's lovely. Where's the apron? | 好漂亮。圍裙呢？
Wen right: Rule two: no apron. Rule three: no ladle. Rule four: not even a small ladle. | 二，不穿圍裙。三，不帶湯勺。四，小湯勺也不行。
Tao left: She knows me too well. | 她太了解我了。
Yun right: She ate your lunch every day for a month. Of course she knows you. | 她吃了你一個月的午飯，當然了解你。
Tao left: Granny, where do I wipe my hands without an apron? | 婆婆，沒有圍裙，手要往哪兒擦？
Yun right: On the dress, like the rest of the world. | 往衣服上擦，跟天下人一樣。
Fu right: Madam, please. That silk came across the sea. | 夫人，千萬別。那匹絲是從海外運來的。
Cat right: I shall sleep in the box. It is the only sensible part of this. | 我睡盒子。整件事就這個最合理。
narrator hide: Fu bowed and left. Tao looked at the dress for a long time, with her hands behind her back. | 福管家告退了。阿桃背著手，盯著衣裳看了好久。

chapter 1
backdrop 2
narrator hide: That evening Tao put on the dress in the kitchen, because it was the only room she trusted. | 那晚阿桃在廚房試穿，因為她只信得過廚房。
TaoFlowers left: Well? | 怎麼樣？
Dun right: Like spring. | 像春天。
Wen right: It is very becoming. Please step away from the stove. | 很合身。請離灶遠一點。
TaoFlowers left: I'm only stirring the soup. With my arms out. Like this. | 我只是攪個湯。手伸得遠遠的。像這樣。
narrator dim: Tao stirred the soup at arm's length, as if the pot were a bad-tempered dog. | 阿桃伸長手臂攪湯，好像鍋是一條脾氣不好的狗。
Yun right: Fifty years of cooking, and I've never seen it done standing like a heron. | 煮了五十年飯，從沒見過人像鷺鷥一樣站著煮。
TaoFlowers left: If I get one spot on it, Fu will cry. He's a steward. It would be dreadful. | 要是沾了一點，福管家會哭。管家哭起來可嚇人了。
Wen right: I have put a ledger under the pot, to catch any drips. | 在下在鍋底墊了本帳簿，接湯汁。
TaoFlowers left: Wen, that's the ledger. | 文硯，那是帳本。
Wen right: The old one. It has seen worse. It has seen Jin's bills. | 舊的。它見過更慘的，見過金老闆的帳。
narrator dim: Then Tao took off the flower hat, and put a small ladle inside it, and put it back on. | 阿桃摘下花帽，往裡頭塞了支小湯勺，又戴回去。
Wen right: Rule four. | 第四條。
TaoFlowers left: It's not a ladle. It's a hat with a ladle in. That's different. | 這不是湯勺，是裝了湯勺的帽子。不一樣。
Yun right: Leave her be. I took a knife to my own wedding. | 隨她去。我出嫁那天也帶了把刀。
Dun right: Why? | 為什麼？
Yun right: The cake was badly cut. Somebody had to do it. | 喜餅切得太難看了，總得有人出手。
Cat right: That hat smells of soup. I approve of the hat. I still disapprove of the dress. | 那頂帽子有湯味，帽子我准了。衣服我還是不准。
TaoFlowers left: Granny, will you come to the feast? | 婆婆，你也去嗎？
Yun right: Somebody must keep you in your chair. | 總得有人把你按在椅子上。
narrator hide: Tao went to bed in the dress, to get used to it, and dreamed all night of aprons. | 阿桃穿著它睡覺，說要先習慣，結果整夜夢見圍裙。

chapter 2
backdrop 11
narrator hide: The Garden was in full bloom. Petals came down like snow that had learned to be kind. | 花園開得正盛。花瓣飄落，像學會了溫柔的雪。
Lan right: Tao! You came! And you're wearing it! Fu said you'd come in your apron. | 阿桃！你來了！還穿上了！福管家說你會穿圍裙來。
TaoFlowers left: Fu was nearly right. Lan, you've grown a whole head! | 福管家差點說對了。蘭小姐，你長高了一個頭！
Lan right: I eat now. Everything. Yesterday I had four buns and an argument with Fu. | 我現在什麼都吃。昨天吃四個包子，還跟管家吵架。
Fu right: Miss Lan won the argument. She was better fed. | 蘭小姐吵贏了。她吃得比較飽。
Lan right: Sit here, at the top of the table. You sit, and we bring you things. | 坐這兒，主位。你坐著，我們端東西給你。
narrator dim: Tao sat. She folded her hands. She unfolded them. She sat on them. | 阿桃坐下。手交疊。又鬆開。最後坐在手上。
Yun right: Good. Stay like that till sunset. | 很好。就這樣坐到太陽下山。
Wen left: Rule seven: the guest of honour praises each dish. I have written her some praise. | 第七條：上賓每道菜都要稱讚。在下替她寫了幾句。
Wen left: "This soup is like the rain in spring, which falls..." There are eleven more lines. | 「此湯如春雨，潤物……」後面還有十一句。
Lan right: Who made the soup? Our new cook. Number forty-two. He's very nervous. | 湯是新廚子做的，第四十二號。他很緊張。
TaoFlowers left: Forty-two? What happened to forty-one? | 四十二號？那四十一號呢？
Fu right: That was you, madam. You left. The others left in tears. You left with a wave. | 就是您，夫人。您走了。別人哭著走，您揮著手走。
narrator dim: The soup came. Tao tasted it, and her face did something it did not mean to do. | 湯端上來了。阿桃嚐了一口，臉色不由自主地變了。
Lan right: Is it good? | 好喝嗎？
TaoFlowers left: It's like the rain in spring. | 像春雨。
Wen right: Which falls? | 潤物？
TaoFlowers left: Which falls mostly into the salt jar. | 潤的是鹽罐。
narrator dim: From the kitchen came a crash, and a smell of fish that had given up. | 廚房傳來一聲巨響，和一股放棄了的魚味。
Dun left: Fire? | 起火？
Lan right: He always does that. The fish is the best part, usually. Usually it's on fire. | 他老是這樣。魚通常是最好吃的，通常是著了火的。
narrator hide: Tao did not move. She sat on her hands. It was the hardest thing she had ever done. | 阿桃沒動。她坐在手上，這是她做過最難的事。

chapter 3
backdrop 11
narrator hide: Smoke rose from the kitchen behind the blossom trees. Tao stared straight ahead. | 花樹後面的廚房冒出煙來。阿桃直直望著前方。
TaoFlowers left: Granny. I'm the guest of honour. I'm sitting. | 婆婆。我是上賓。我坐著。
Yun right: You are. I'm proud of you. | 沒錯。我以你為傲。
TaoFlowers left: Granny, the fish. | 婆婆，那條魚。
Yun right: Hm. Wen, what do the rules say about a guest who visits the kitchen? | 嗯。文硯，規矩裡說上賓能不能去廚房？
Wen left: Rule nine. "The guest may go to the kitchen, to praise the cook in person." | 第九條：「上賓可入廚房，當面稱讚廚師。」
Yun right: Then go and praise him, child. Praise him very hard. | 那就去稱讚他，孩子。用力稱讚。
backdrop 2
narrator hide: In the kitchen a young man was fighting a fish, and the fish was winning. | 廚房裡，一個年輕人正和一條魚搏鬥，魚佔上風。
TaoFlowers left: Hello! I've come to praise you. Give me that pan. | 你好！我來稱讚你的。鍋給我。
narrator dim: Tao took the little ladle out of her hat. Then, holding her sleeves, she began. | 阿桃從帽子裡抽出小湯勺，挽起袖子，動手了。
TaoFlowers left: Your fire is wonderful. Lower it. Your fish is brave. Turn it. Now! | 火好極了，調小。魚很勇敢，翻面。就現在！
narrator dim: The cook turned it. It was the first fish he had ever turned whole. | 廚子翻了魚。這是他第一次翻出一條完整的魚。
TaoFlowers left: Your salt is generous. Leave it in the jar. Your ginger is a poem. More poem. | 鹽放得很大方，留在罐裡。薑切得像詩，多來點詩。
narrator dim: Dun came in with Wen, and stood at the door, as the dress crossed the kitchen like spring. | 大墩和文硯站在門口，看那身衣裳像春天穿過廚房。
Wen right: Tao, your sleeve. Your sleeve! | 阿桃，袖子。袖子！
TaoFlowers left: Dun, stand here. Closer. That's it. | 大墩，站這兒。近一點。對了。
narrator dim: Tao wiped her hands on Dun. He stood very still, like a good apron. | 阿桃往大墩身上擦手。他一動不動，像條好圍裙。
Dun right: Happy to. | 樂意。
TaoFlowers left: The apron was never for the food. It was for my hands. I've got Dun for that. | 圍裙不是防菜的，是擦手的。有大墩就夠了。
Wen right: Tao, that was not praise. That was a cooking lesson. | 阿桃，那不是稱讚，那是上了一堂課。
narrator hide: The fish went out on a blue plate, and not one spot had touched the dress. | 魚裝在藍盤子裡端出去了，衣裳上一點污漬都沒有。

chapter 4
backdrop 11
narrator hide: Under the blossom trees the fish went round the table, and the table went quiet. | 花樹下，魚傳了一圈，桌上一片安靜。
Lan right: Tao, this is the best fish I've ever had. Even better than on fire. | 阿桃，這是我吃過最好吃的魚。比著火的還好吃。
TaoFlowers left: Don't thank me. Thank your cook. I only praised him. | 別謝我，謝你的廚子。我只是稱讚他。
Fu right: Madam, there is ginger on your hat. | 夫人，您帽子上有薑絲。
TaoFlowers left: It's decoration. It's the fashion, in the kitchen. | 那是裝飾。廚房裡正流行。
Fu right: Then I shall wear some too. One must keep up. | 那我也戴一點。總得跟上潮流。
Wen left: Strictly, madam only broke rules three, four, and the spirit of rule nine. | 嚴格說來，她只犯了第三、四條，和第九條的精神。
Yun right: And kept rule one. She wore what she was sent. | 但守住了第一條。她穿了送來的衣裳。
narrator dim: The young cook came out of the kitchen and bowed to Tao, very low, twice. | 年輕廚子從廚房出來，向阿桃深深鞠了兩次躬。
Lan right: Will you stay, then, cook forty-two? You're the first who didn't cry. | 那你會留下嗎，四十二號？你是第一個沒哭的。
narrator dim: He said he would stay, if Tao would come and praise him now and then. | 他說會留下，只要阿桃偶爾來稱讚他。
TaoFlowers left: Every blossom feast. I'll bring my own praise. | 每年賞花宴都來。我自己帶稱讚來。
Lan right: Then keep the dress. It's yours. Wear it when you come. | 那這件衣裳送你了。來的時候就穿它。
TaoFlowers left: Lan, I can't. It came across the sea. | 蘭小姐，我不能收。這是從海外來的。
Lan right: My parents send me two rooms of presents. Nobody ever brought me a fish. | 我爹娘寄來兩屋子禮物。從來沒人給我一條魚。
backdrop 1
narrator hide: At the Hearth that night Tao hung the dress on the kitchen door, where she could see it. | 那晚回到店裡，阿桃把衣裳掛在廚房門上。
Tao left: I'll wear it on feast days. And when I want to cook very, very carefully. | 節日就穿。還有想特別、特別小心做菜的時候。
Dun right: And me? | 那我呢？
Tao left: You're my apron, Dun. For ever, if you like. | 你是我的圍裙，大墩。一輩子，如果你願意。
Cat right: I have moved into the hat. It smells of ginger. It is mine now. | 我搬進帽子裡了。有薑味。現在是我的了。
narrator hide: Nobody argued. The Cat was the landlord, and the hat was very nearly a house. | 沒人反對。貓是房東，那頂帽子也差不多算間房子。
