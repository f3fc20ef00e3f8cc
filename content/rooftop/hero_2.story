# Shan's story: the old bridge builder who carves chopsticks now, and still taps every stone he passes.
hero 2

stage 0
backdrop 4
narrator hide: An old man came up the Hearth's street slowly, tapping every paving stone with his stick. | 一個老人慢慢走上老灶房那條街，敲著每塊鋪石。
Shan right: Good. Good. Good. Hollow. Good. | 好。好。好。空的。好。
Tao left: Are you looking for something, grandad? | 老爺爺，您在找東西嗎？
Shan right: Listening. A stone tells you if it's sound. That one by your door is lying. | 在聽。石頭會說它結不結實。你門口那塊在撒謊。
Dun left: It wobbles. I've always stepped over it. | 它會晃。我都跨過去。
Shan right: Fifty years I built bridges at Bridge. Now I just tap, and nobody listens. | 我在石橋鎮造了五十年橋。現在只能敲敲，沒人聽。
backdrop 1
narrator hide: He ate two bowls of egg soup, and looked hard at the Hearth's chopsticks. | 他喝了兩碗蛋花湯，盯著老灶房的筷子看。
Shan right: These are crooked. This one's longer than its brother. | 這雙是歪的，這根比它兄弟長。
Tao left: I cut them myself, from the broom. | 我自己削的，用掃把。
Shan right: I could tell. | 看得出來。
narrator dim: From his coat he took a small knife and a stick of jujube wood, and began to carve. | 他從懷裡拿出小刀和一根棗木，刻了起來。
Wen left: Forgive me, but your hands are shaking, and the knife is very sharp. | 恕我直言，您的手在抖，刀又那麼利。
Shan right: They shake until they work. Then they remember. | 不做事才抖，一做事就記起來了。
narrator dim: In the time it took Wen to worry, there was a pair of chopsticks, smooth and equal. | 文硯還在擔心，一雙筷子已經刻好，又滑又齊。
Dun left: Could I have a pair? Longer. My hands are long. | 能給我一雙嗎？長一點，我手長。
Shan right: You'd need a bridge, not chopsticks. | 你要的是一座橋，不是筷子。
narrator dim: A letter came in with the egg man, addressed to Shan, care of the Hearth. | 送蛋的帶來一封信，寫著：老灶房轉山爺。
Shan right: From Bridge. My old bridge has a crack, and they want me to come and listen. | 石橋鎮來的。我的老橋裂了，要我回去聽聽。
Shan right: I'm eighty. I carve chopsticks now. My stones are somebody else's now. | 我八十了，現在刻筷子。石頭是別人的事了。
Tao left: Your hands remembered a chopstick. Would they remember a bridge? | 您的手記得筷子，那還記得橋嗎？
A: Go and see the bridge | 回去看看橋
B: Stay and carve | 留下來刻
reply A
Shan right: Very well. I'll go and listen. But I can't carry my tools. | 好吧，我回去聽聽。可是我扛不動工具了。
Dun left: I can. | 我扛得動。
Shan right: They're heavy. Hammers, chisels, and a plumb line from my own master. | 很重的。鎚子、鑿子，還有我師父傳的墨線。
Dun left: I carried a caravan's bells once. All of them. | 我扛過整支商隊的鈴鐺。全部。
Tao left: I'll pack lunch. A bridge builder needs a good lunch. | 我來帶午飯。造橋的要吃飽。
Wen left: And I'll come to measure things. I have a new ruler, and I'm very anxious to use it. | 我去量東西。我有把新尺，急著想用。
narrator dim: Shan tapped the Hearth's doorstep once more with his stick, on his way out. | 出門時，山爺又用拐杖敲了敲老灶房的門檻。
Shan right: When I'm back, that stone's next. | 等我回來，就輪到這塊了。
narrator hide: They set off for Bridge in the morning: an old man, a big man, a cook and a ruler. | 隔天他們去石橋鎮：老人、大個子、廚子和一把尺。
reply B
Shan right: No. I'm too old to be listened to by bridges. | 不了。我老了，橋不聽我的了。
Shan right: Let the young ones mend it. I'll write and tell them where to tap. | 讓年輕人去修。我寫信告訴他們敲哪裡。
Tao left: Then stay here a while. We have a hundred chopsticks, and all of them crooked. | 那在這兒住一陣吧。我們有一百雙筷子，全是歪的。
Shan right: A hundred? That's a fortnight of carving, if you feed me. | 一百雙？管飯的話，刻兩個禮拜。
Tao left: Feeding is what we do. | 我們就是管飯的。
narrator hide: So Shan set a bench in the yard, and the yard filled with the smell of jujube wood. | 於是山爺在院子擺了張凳子，院子滿是棗木香。
Wen left: May I watch? I'm told it calms the nerves. | 我能看嗎？聽說能安神。
Shan right: Watching doesn't. Carving does. Here, take a knife. | 看不能，刻才能。來，拿把刀。
Wen left: A knife. Oh dear. Which end do I hold? | 刀。天啊。拿哪一頭？
Shan right: The end that isn't sharp. That's the whole first lesson. | 不利的那頭。第一課就這樣。
Cat left: Wen will lose a finger, and I shall not help look for it. | 文硯會削掉一根指頭，我可不幫忙找。

stage 1
backdrop 10
narrator hide: The stone bridge at Bridge had seven arches, and one old goose standing on the middle one. | 石橋鎮的石橋有七個拱，中間那個站著一隻老鵝。
Dun left: The goose is still there. | 那隻鵝還在。
Honk right: Honk. | 嘎。
Dou right: He's guarded it for years. Welcome back, Master Shan. It's the middle arch. | 牠守了好幾年了。山爺，歡迎回來。是中間那拱。
narrator dim: Shan walked out onto the bridge, tapping. The goose stepped aside for him, and no one else. | 山爺一路敲上橋。鵝只給他讓路，別人都不讓。
Shan right: Good. Good. Good... That's the keystone. It's cracked right through. | 好。好。好……那是拱心石，裂透了。
Wen left: I've measured it. The crack is one finger wide, and I'm very worried about it. | 我量過了。裂縫一指寬，我非常擔心。
Shan right: So am I. But the river worries me more. Look how brown it is. | 我也是。不過我更擔心河。你看水多黃。
Dou right: It's rained upstream for a week. They say the high water comes in two days. | 上游下了一週的雨。聽說兩天後大水就到。
Shan right: Two days. We could cut a new keystone in two days, if the quarry is kind. | 兩天。採石場幫忙的話，兩天能鑿塊新的拱心石。
Tao left: And if it isn't? | 要是不幫忙呢？
Shan right: Then we prop the arch with timber, and let the water pass, and hope. | 那就用木頭撐住拱，讓水過去，然後祈禱。
Dun left: I'll do either. The heavy part. | 哪個都行。重的我來。
Wen left: A new stone is sure, but slow. Timber is quick, but it has to hold. I can't decide. | 新石頭穩但慢，木頭快但得撐得住。我決定不了。
Honk right: Honk honk. | 嘎嘎。
Shan right: The goose has no view, then. Tao? | 鵝也沒意見。阿桃？
A: Cut a new keystone | 鑿新拱心石
B: Brace for the flood | 撐過大水
reply A
Shan right: A new keystone. A bridge is only as good as its middle. | 新的拱心石。橋好不好，看中間。
backdrop 15
narrator hide: At the quarry behind the bamboo, Shan tapped rock after rock, listening. | 竹林後的採石場，山爺一塊一塊地敲，仔細聽。
Shan right: No. No. Too proud. No. This one. This one sings. | 不行。不行。太傲。不行。這塊。這塊會唱。
Dun left: It's big. | 好大。
Shan right: You'll carry it, and I'll shape it, and Wen will tell us we're both wrong. | 你扛，我鑿，文硯負責說我們都錯了。
Wen left: I will do no such thing. Although a little to the left. | 我才不會。不過偏左一點。
narrator dim: Chips flew all night. Shan's hands shook in the evening, and were steady by dawn. | 石屑飛了一夜。山爺的手傍晚還在抖，天亮就穩了。
Tao left: I brought soup, for the stone as well. | 我帶了湯，石頭也有份。
Shan right: Stones don't eat. But thank you. It's nice to be asked. | 石頭不吃東西。不過謝謝，有人問就很好。
Wen left: I have measured the new stone. It is a hair too big. | 我量了新石頭，大了一點點。
Shan right: A keystone should be a hair too big. It wedges itself tight. | 拱心石就該大一點點，自己會卡緊。
narrator dim: Dun lifted the stone onto his back. The quarrymen put down their hammers to watch. | 大墩把石頭背上肩，採石工都放下鎚子來看。
Dun left: Where to? | 搬去哪？
Shan right: To the bridge. Four miles. Slowly. | 到橋那兒。十來里路。慢慢走。
Dun left: Slowly is how I go. | 我本來就走得慢。
backdrop 10
narrator hide: They reached the bridge at sunset. The river had risen an arm's length since morning. | 日落時他們到了橋邊，河水比早上漲了一臂高。
Dou right: You've brought a stone the size of my shop! | 你們搬來一塊跟我店一樣大的石頭！
Shan right: Tomorrow at first light, it goes in. Not before. Stones like mornings. | 明天天一亮就放上去。石頭喜歡早上。
narrator hide: That night Shan slept beside the stone, one hand on it, like a man with a new dog. | 那晚山爺睡在石頭旁，手搭著它，像剛養了狗。
reply B
Shan right: Timber. There's no time for a stone. We brace it, and we hold it. | 木頭。沒時間等石頭了。撐住它，守住它。
Dou right: The tofu shop has beams. Old ones, from my mother's roof. | 豆腐坊有樑，是我娘那老屋頂拆下的。
Shan right: Old beams are the best. They've already learnt to carry. | 老樑最好，它們早學會扛了。
narrator hide: All afternoon they carried beams to the bridge. The goose inspected every one. | 整個下午他們把樑扛到橋上，鵝一根一根地檢查。
Dun left: It's looking at me. | 牠在看我。
Honk right: Hoonk? | 嘎？
Dun left: It said something. What did it say? | 牠說了什麼？牠說什麼？
Dou right: That you're holding the beam upside down. | 說你把樑拿反了。
narrator dim: Shan wedged each timber under the arch with his own hands, and tapped them in turn. | 山爺親手把木頭一根根楔到拱下，又一根根敲過。
Shan right: Tighter. Tighter. There. Now it sounds like a bridge that means it. | 再緊一點。再緊。好，現在聽起來像座有決心的橋。
Wen left: I have checked every wedge twice. I will check them again in the night, and worry. | 每個楔子我都查了兩次。半夜我還會再查，再擔心。
Shan right: Good. Worry is a builder's best tool. Mine's broken. | 很好。擔心是造橋的好工具。我的壞掉了。
backdrop 17
narrator hide: That evening the rain came down from the hills, and the river began to rise. | 傍晚雨從山上落下來，河水開始漲。
Tao left: Shan, come in. There's soup. The beams won't mind being left alone. | 山爺，進來吧，有湯。樑不怕沒人陪。
Shan right: I'll stay. A bridge shouldn't be alone on its worst night. | 我留著。橋最難熬的一晚，不該沒人陪。
Dun left: I'll stay too. | 我也留著。
Honk right: Honk honk honk. | 嘎嘎嘎。
Dun left: So will the goose. | 鵝也留著。
narrator hide: So three of them stood on the bridge in the rain, and one of them was a goose. | 於是三個站在雨中的橋上，其中一個是鵝。

stage 2
backdrop 1
narrator hide: By the second week every table at the Hearth had straight chopsticks, and matching ones. | 到第二週，老灶房每桌的筷子都又直又成雙。
Tao left: Look, Granny. They don't cross any more. | 婆婆你看，筷子不打架了。
Yun right: Mine never crossed. I didn't use the broom ones. | 我的從沒打架。我不用掃把削的。
narrator dim: Shan carved on, and every pair was different: a fish, a wave, a tiny bridge at the top. | 山爺一直刻，每雙都不同：魚、浪、頂上一座小橋。
Wen left: I have made a pair too. They are not quite equal, but one of them is very good. | 我也刻了一雙。不太一樣長，但有一根很好。
Shan right: That's how mine began. One very good one, and one for the fire. | 我一開始也這樣。一根很好，一根拿去燒。
Dun left: Mine are still in the tree. | 我的還在樹上。
Shan right: I'm coming to yours, Dun. I need a longer tree. | 就快輪到你了，大墩。我得找棵長一點的樹。
narrator dim: At last Shan took out a piece of dark wood he had not touched: old, heavy, worn smooth. | 最後他拿出一塊沒動過的深色木頭，又老又沉又滑。
Shan right: From the first bridge I ever built. Its handrail. I've saved it forty years. | 我造的第一座橋的扶手。存了四十年了。
Tao left: What will you make of it? | 您要拿它做什麼？
Shan right: One pair. The best I can do. But I can't think who should have them. | 一雙筷子。我最好的一雙。可我不知道該給誰。
Yun right: Not me. I don't take presents. It's a rule. | 別給我。我不收禮，這是規矩。
Shan right: My grandson, perhaps. He's far off, and I haven't seen him in years. | 也許給我孫子。他在遠方，好多年沒見了。
Tao left: So which is it? Granny, who won't take them, or your grandson, who isn't here? | 那給誰？不收禮的婆婆，還是不在這兒的孫子？
A: A gift for Granny | 送給婆婆
B: Save for his grandson | 留給孫子
reply A
Shan right: Granny. She fed me for two weeks, and never once asked for a thing. | 婆婆。她管了我兩週飯，從沒要過什麼。
Yun right: I said, I don't take presents. | 我說了，我不收禮。
Shan right: I heard you. I'm old, not deaf. I'll give them to you anyway. | 聽見了。我是老，不是聾。我照送。
narrator dim: Granny sniffed, and went into the kitchen, and banged a pot that did not need banging. | 婆婆哼了一聲，走進廚房，敲了一口不必敲的鍋。
Tao left: She'll never take them if you hand them over. She's too proud. | 你直接給，她絕對不收。她太好強了。
Wen left: We could wrap them. If a gift doesn't look like a gift, it isn't a present, technically. | 可以包起來。禮物不像禮物，嚴格說就不算送禮。
Shan right: That's a lawyer's answer. | 那是訟師的說法。
Wen left: I failed the examination four times. I read a great deal of law. | 我落榜四次，讀了很多律法。
Dun left: Put them by her bowl. At lunch. She always eats lunch. | 放在她碗旁邊。午飯時。她一定吃午飯。
Tao left: Dun's right. Nobody refuses a pair of chopsticks beside a bowl of noodles. | 大墩說得對。麵碗旁的筷子，誰也不會拒絕。
Shan right: Then I'll carve them to fit her hand. Has anybody looked at her hands? | 那我照她的手刻。有誰看過她的手嗎？
Tao left: Every day for twenty years. They're small, quick, and always pointing at something. | 二十年來天天看。又小又快，總在指著什麼。
Shan right: Then a little shorter, and very straight. | 那就短一點，很直。
narrator hide: He carved three nights by the stove. On the third the chopsticks were done, and he smiled. | 他在灶邊刻了三夜。第三夜筷子刻好了，他笑了。
Shan right: Done. Forty years of a handrail, for two small hands. | 好了。四十年的扶手，給一雙小手。
Cat left: You might have carved me a scratching post. I'm merely saying. | 你大可以給我刻根磨爪柱。我只是說說。
Shan right: Next bridge, Cat. | 下一座橋吧，貓掌櫃。
Tao left: Tomorrow's her birthday. She thinks nobody knows. | 明天是她生日。她以為沒人知道。
narrator hide: That night Tao began a broth for birthday noodles, very long and very quietly. | 那晚阿桃悄悄地熬起長壽麵的湯，熬得很長很久。
reply B
Shan right: My grandson. I'll carve them, and I'll send them. | 給我孫子。我刻好就寄去。
Tao left: Where is he? | 他在哪裡？
Shan right: In the capital, building the city's new canal. He's a builder too. A better one. | 在京城，造新運河。他也造東西，比我厲害。
Shan right: We quarrelled when he left. He said stones are slow. I said he was quick. | 他走時我們吵了一架。他說石頭太慢，我說他太快。
Wen left: Then you must write him a letter with them. I shall help with the commas. | 那要附封信。逗號我來幫忙。
narrator dim: That evening, as if he had heard, a courier came through the door at a run. | 那天傍晚，像是聽到了似的，一個信差跑進門來。
Lark left: A parcel for the capital? I'll have it there by noon! | 要寄京城的包裹？中午前送到！
Shan right: Noon of which year? | 哪一年的中午？
Lark left: That I can't promise. But it'll be noon. | 那我不敢保證，反正是中午。
narrator dim: Shan carved the whole night. At the top of each chopstick, a little stone arch. | 山爺刻了一整夜。每根筷子頂上都有一座小石拱。
Shan right: There. Slow, like stones. Tell him that. | 好了。像石頭一樣慢。告訴他。
Wen left: I have written "slow, like stones", and "I was wrong", and "come home to eat". | 我寫了「像石頭一樣慢」「我錯了」「回家吃飯」。
Shan right: I never said I was wrong. | 我沒說我錯了。
Wen left: No. But the letter looked unfinished without it. | 沒說。可是信少了這句，看起來沒寫完。
Shan right: ...Leave it in. | ……那就留著吧。
narrator hide: Lark was off at a run, and ran, as ever, the wrong way first. | 雲雀拔腿就跑，而且照例先跑錯了方向。
Dun left: He'll get there. | 他會到的。

stage 3
backdrop 10
narrator hide: At dawn the new keystone hung over the middle arch in a sling of ropes. | 天亮時，新的拱心石吊在中間那拱上方的繩網裡。
Shan right: Slowly now. A keystone goes in like a word you mean. | 慢慢來。拱心石放進去，要像說一句當真的話。
Dun left: Slowly. | 慢慢的。
narrator dim: Dun took the rope. The whole town of Bridge held its breath, and so did the goose. | 大墩拉住繩子。整個石橋鎮都屏住了氣，鵝也是。
Dou right: Left a hair. No, your left. | 左一點點。不，你的左邊。
Wen left: A hair to the left is one third of my ruler's smallest mark. I have checked. | 左一點點是我尺上最小刻度的三分之一。我量過。
Shan right: Stop. Now let it go. | 停。放手。
narrator dim: The old cracked stone slid out below. The new one slid in above, and settled, with a sigh. | 舊裂石滑了出來，新的滑進去，嘆一聲就坐穩了。
Shan right: Now. Listen. | 來。聽。
narrator dim: He tapped the keystone with his stick. It rang out clear, like a bowl struck with a spoon. | 他用拐杖敲了拱心石一下，聲音清亮，像勺子敲碗。
Tao left: It's singing! | 它在唱歌！
Shan right: It's saying it's home. | 它在說它到家了。
narrator hide: The river came down brown and high that night. The bridge did not so much as shiver. | 那晚河水又黃又高地沖下來，橋連抖都沒抖一下。
Dou right: You'll stay for lunch, Master Shan. All of you. Tofu, egg soup, shrimp balls. | 山爺，大家都留下吃午飯。豆腐、蛋花湯、蝦丸。
Tao left: Can I cook too? I'd like to thank a bridge. | 我也能下廚嗎？我想謝謝一座橋。
Dou right: You can't thank a bridge with shrimp balls. | 蝦丸謝不了一座橋。
Tao left: You can thank anything with shrimp balls. | 蝦丸什麼都謝得了。
backdrop 1
narrator hide: Back at the Hearth, Shan had one more stone to mend: the one by the door. | 回到老灶房，山爺還有一塊石頭要修：門口那塊。
Shan right: Chip from the old keystone. It fits under here, like so. | 舊拱心石的碎片，塞在這下面，就像這樣。
narrator dim: He tapped the Hearth's doorstep. It did not wobble, or lie, any more. | 他敲了敲老灶房的門檻。它不晃了，也不撒謊了。
Dun left: I don't have to step over it. | 我不用跨過去了。
Shan right: You'll miss it. Everybody misses the thing they stepped over. | 你會想念它的。人總會想念自己跨過的東西。
narrator hide: Now, whenever anyone comes in, the doorstep rings. The Cat says it rings for him. | 如今誰一進門，門檻就會響。貓說那是為牠響的。

stage 4
backdrop 17
narrator hide: The flood came at dusk, brown and loud and full of branches. | 大水傍晚到了，又黃又吼，夾著樹枝。
Shan right: Lanterns! Everybody hold a lantern, so the water knows where the bridge is. | 燈籠！大家都提燈，讓水知道橋在哪裡。
narrator dim: All of Bridge stood on the banks with lanterns. The river climbed the arches one by one. | 全石橋鎮的人提燈站在岸邊。河水一拱一拱往上爬。
Wen left: The water is at the third mark. Fourth. I did not make a fifth mark. | 水到第三格了。第四格。我沒畫第五格。
Shan right: Then it won't go past the fourth. Water is polite, if you're firm. | 那它就不會過第四格。你夠硬，水就客氣。
narrator dim: A whole tree came down the river and hit the middle arch. The beams groaned. | 一整棵樹順流而下，撞上中間的拱。木樑呻吟起來。
Dun left: I'll hold it. | 我來撐。
narrator dim: Dun set his shoulder to the beams from the bank, and pushed as the tree pushed back. | 大墩在岸邊用肩膀頂住木樑，跟那棵樹較勁。
Honk right: Honk! | 嘎！
narrator dim: The goose stood beside him, wings out, shouting at the tree. Dun did not run. | 鵝站在他旁邊，張開翅膀對著樹大叫。大墩沒有跑。
Tao left: Dun! The goose! You're standing next to the goose! | 大墩！鵝！你站在鵝旁邊！
Dun left: I know. I'll be frightened after. | 我知道。等一下再怕。
narrator dim: The tree rolled, slid under the arch, and was gone downstream. The beams held. | 樹翻了個身，從拱下滑走，順流而去。木樑撐住了。
Shan right: Ha! Listen to her! She bends, she doesn't break. I built her to bend. | 哈！聽聽她！她會彎，不會斷。我就是造她來彎的。
backdrop 10
narrator hide: By dawn the river had gone down, leaving the bridge standing in the mud, muddy and proud. | 天亮時水退了，橋滿身泥巴站在泥裡，神氣得很。
Dou right: It stood. The whole town is alive, and so is my tofu shop. | 它撐住了。全鎮都沒事，我的豆腐坊也沒事。
Shan right: Now we cut the new keystone, in no hurry. The bridge has earned a slow mend. | 現在慢慢鑿新的拱心石。這座橋值得慢慢修。
Dun left: The goose is sitting on my foot. | 鵝坐在我腳上。
Dou right: That means he likes you. He's never sat on anybody. | 那表示牠喜歡你。牠從沒坐過別人。
Dun left: I'll be frightened after. Much after. | 我晚點再怕。很晚很晚。
narrator hide: Dun stood very still all through breakfast, so as not to disturb the goose. | 整頓早飯大墩一動也不動，免得吵到那隻鵝。

stage 5
backdrop goods 6
narrator hide: Granny's birthday. Long noodles stood at her place, and beside them, a pair of chopsticks. | 婆婆生日。她座位上有碗長壽麵，旁邊一雙筷子。
backdrop 1
Yun right: What's this? | 這是什麼？
Tao left: Lunch. | 午飯。
Yun right: I mean these. These sticks. | 我是說這個。這兩根棍子。
Shan left: Chopsticks. Nobody can refuse chopsticks beside noodles. Dun said so. | 筷子。麵碗旁的筷子，誰都不能拒絕。大墩說的。
Dun left: I did. | 我說的。
narrator dim: Granny picked them up. They fitted her hand as if it had grown them. | 婆婆拿起筷子。筷子貼著她的手，像手上長出來的。
Yun right: Old wood. From a bridge? | 老木頭。橋上的？
Shan left: My first. The handrail, where people held on. Now you can too. | 我的第一座。扶手，大家扶的地方。現在換你扶著。
Yun right: Hmph. I don't take presents. | 哼。我不收禮。
Tao left: It isn't a present. It's a tool. You can't refuse a tool. | 那不是禮物，是工具。工具不能拒絕。
Wen left: Technically, it is a utensil. Which is a tool. I have checked. | 嚴格說是餐具。餐具也是工具。我查過了。
narrator dim: Granny ate every noodle without breaking one, then tapped the table twice with them. | 婆婆一根不斷地吃完麵，然後用筷子敲了桌子兩下。
Yun right: Good. Good. They're sound. Thank you, Shan. | 好。好。很結實。謝謝你，山爺。
narrator hide: Shan went out into the yard, and nobody followed him for a while, on purpose. | 山爺走到院子裡，大家故意好一陣子都沒跟出去。

stage 6
backdrop 4
narrator hide: A year later, one spring morning, a young man came up the Hearth's street tapping stones. | 一年後的一個春晨，一個年輕人敲著鋪石走上街來。
Tao left: Dun, look. He taps like Shan. | 大墩你看，他敲得跟山爺一樣。
Dun left: He has the chopsticks. In his pocket. With the little arches. | 他有那雙筷子，在口袋裡，頂上有小石拱。
narrator dim: The young man stopped at the doorstep, and tapped it, and it rang. | 年輕人停在門檻前敲了一下，門檻響了。
Shan right: That's mine. That sound. I'd know my own stone anywhere. | 那是我的。那個聲音。我的石頭我一聽就知道。
narrator dim: Shan came out with his knife in one hand and a half-carved chopstick in the other. | 山爺走出來，一手拿刀，一手拿著刻了一半的筷子。
narrator dim: The grandson held out the worn letter, and read aloud: "I was wrong. Come home to eat." | 孫子拿出磨舊的信念道：「是我錯了。回家吃飯。」
Shan right: That's Wen's line. I never wrote that. | 那是文硯的句子，我沒寫。
Wen left: You said to leave it in. | 您說留著的。
Shan right: So I did. Come in, boy. Sit down. Tao makes lunch. | 是我說的。進來吧，孩子，坐。阿桃做午飯。
Lark left: Has my parcel arrived? I've only just delivered it. | 我的包裹到了嗎？我剛剛才送到。
narrator hide: Two builders sat down at one table, one slow and one quick, and both ate steady as stones. | 一慢一快兩個工匠同桌，吃得都像石頭般穩。
