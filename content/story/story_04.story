# Bridge: Dun and the goose.
story 4

chapter 0
backdrop 10
narrator: There was one bridge in Bridge, and nobody was on it. | 石橋店只有一座橋，橋上一個人也沒有。
Tao left: Why is everyone going round by the ford? | 大家怎麼都繞路去涉水？
Dou right: Shh! Please. She's just dropped off. | 噓！拜託。牠剛睡著。
Wen left: Who has? | 誰睡著了？
Dou: The General. She took the bridge a month ago. We've lost eleven hats. | 鵝將軍。牠上個月佔了橋，我們丟了十一頂帽子。
Tao: I'm looking for a blue bowl. | 我在找一只藍碗。
Dou: Oh dear. It was on my windowsill. She took that too. | 哎呀。本來在我窗台上，也被牠拿走了。
Wen: What manner of bandit is this? | 這是何方的山大王？
Honk right: HONK. | 嘎！
narrator dim: It was white, knee-high, and had the eyes of a tax collector. | 牠一身白，只到膝蓋高，眼神像個收稅的。
Tao: It's only a goose! Dun, just pick it... Dun? | 不過是隻鵝！大墩，把牠抱……大墩？
Wen right: He was here a moment ago. He is not easy to mislay. | 他剛才還在。這麼大個人，不容易弄丟。
narrator dim: A small tree nearby was shaking. It had boots. | 附近一棵小樹在發抖。樹上長著靴子。
Tao: Dun, are you up that tree? | 大墩，你在樹上嗎？
Dun right: Scouting. | 偵察。
Dou left: I'm Dou. I make the tofu. My shop's on this side, and my customers are on that. | 我叫豆娘，做豆腐的。店在這頭，客人在那頭。
Tao right: Then we'll help you carry it round. Coming, Dun? | 那我們幫你繞路送過去。大墩，來嗎？
Dun left: Few more things to scout. | 還有幾處要偵察。
narrator hide: The tree bent slowly over and set him on the ground. | 小樹慢慢彎下腰，把他放到了地上。

chapter 1
backdrop 2
narrator: Dou's tofu was so soft that it could be bruised by a loud remark. | 豆娘的豆腐嫩得很，說話大聲點都會碰傷。
Dou right: You slide it into the bowl. Don't tell it what's happening. | 把它滑進碗裡。別讓它知道發生了什麼。
Tao left: I've broken another one. | 我又弄碎一塊了。
Wen right: Mine has become a beverage. | 我這塊已經可以喝了。
Dou left: It takes years. Please don't feel... Oh! | 這要練好幾年的。別灰心……哎！
narrator dim: Dun had turned out twelve bowls, each as smooth as a pond. | 大墩已經盛好十二碗，每碗都像池水一樣平。
Dou: How did you do that, with those hands? | 你那雙手，怎麼做到的？
Dun right: Everything's soft to me. Had to learn. | 什麼在我手裡都軟。只好學。
Dou: Everybody thinks it's weak, you know. But you can boil it all day. | 大家都以為豆腐軟弱。可它能煮上一整天。
Dun: Holds together. | 不散。
Dou: Yes! Meat gives up long before. | 對！肉早就先散了。
Tao right: Did my granny have some? | 我婆婆吃過嗎？
Dou: She didn't say anything about the flavour. She said it felt like a kind word. | 她沒提味道，只說吃起來像一句好話。
Honk right alone: Honk. | 嘎。
narrator dim: It came from a long way off. Dun did not move a hair. | 叫聲從很遠的地方傳來。大墩紋絲不動。
Dou: There, you're quite calm. | 你看，你一點也不慌。
narrator hide: He had squeezed the ladle into an interesting new shape. | 他把湯勺捏成了一個有趣的新形狀。

chapter 2
backdrop 18
narrator: That night Dun sat up late, facing the bridge. | 那晚大墩坐到很晚，面對著那座橋。
Tao left: I brought egg soup. You needn't tell me. | 我帶了蛋花湯。你不必說。
Dun right: Ten years a caravan guard. Wolves. Bandits. Never lost a box. | 當了十年鏢師。狼。土匪。一箱沒丟過。
Tao: I believe it. | 我信。
Dun: Last job. Bride's porcelain. Two hundred pieces. Farmyard. | 最後一趟。新娘的瓷器，兩百件。路過農家。
Wen left: Ah. | 啊。
Dun: It came from behind. | 牠從後面來。
Tao: Where did it get you? | 咬到你哪裡？
Dun: Behind. | 後面。
Wen: And the porcelain? | 那瓷器呢？
Dun: Nine thousand pieces. Bride cried. Everyone else laughed. | 九千片。新娘哭了。其他人都笑了。
Tao: So you left. | 所以你就走了。
Dun: Big man's no use if he's scared. Walked till I saw a door fall down. | 大個子會怕，就沒用了。一直走到看見門倒下。
Tao: I didn't hire you for not being scared. I hired you because you stopped to help. | 我雇你不是因為你不怕，是因為你停下來幫忙。
Wen right: I am frightened of nearly everything, and I am thought quite useful. | 在下幾乎什麼都怕，大家卻覺得我挺有用。
Dun left: Good soup. | 湯好喝。
narrator hide: He held the little cup in two fingers until it was cold. | 他用兩根手指捏著小杯，直到湯涼了。

chapter 3
backdrop 10
narrator: Wen believed that there was no dispute which could not be settled by reason. | 文硯相信，天下沒有講不通道理的紛爭。
Wen left: Madam, I come under a flag of truce. | 夫人，在下舉白旗前來議和。
Honk right: Honk. | 嘎。
Wen: The bridge is a public highway. I have the statute here. | 此橋乃公用官道，律條在此。
Honk: Hhhhhh. | 嘶——
Wen: I had the statute here. Would you consider alternate Tuesdays? | 律條剛才還在。輪流單雙日，您看如何？
narrator dim: The talks then moved rapidly along the bank and into a pond. | 談判隨即沿著河岸急速推進，一路進了池塘。
Tao right: My turn. Nobody's cross after shrimp balls. | 換我。吃了蝦丸，誰都生不起氣。
Dou left: Do be careful. They bounce. | 小心點，蝦丸會彈。
Tao: Here, General! Made this morning! | 將軍，請！今早現做的！
Honk left: Honk? | 嘎？
narrator dim: The goose looked at the food for a long moment. She did not leave her spot. | 鵝盯著吃的看了好久，卻沒離開原地。
Tao: That's odd. She wants it. She's thin as a coat hanger. | 奇怪。牠明明想吃，瘦得跟衣架一樣。
Dou: She never goes down to graze. Not once, all month. | 牠從不下去吃草。整整一個月，一次也沒有。
Wen right: She chased me precisely ten feet, and went back. The pond was my own idea. | 牠只追了我一丈就回去。跳池塘是我自己的主意。
Dun left: Ten feet. Every time? | 一丈。每次都是？
narrator hide: He was still behind the tree. But he had begun to look like a man counting. | 他還躲在樹後，但神情已像個在算數的人。

chapter 4
backdrop 10
narrator: The town had offered a reward, and the reward had been overheard. | 鎮上懸了賞，賞格傳進了某人耳裡。
Jin right: Stand aside! I shall have the bowl by noon and the goose by dinner! | 讓開！中午拿到碗，晚飯吃烤鵝！
Dou left: Oh, please don't hurt her. She's only horrible. | 求你別傷牠。牠只是很可惡而已。
Jin: A net of gold thread. Armour by the Emperor's own tailor. What can go wrong? | 金絲網一張，御用裁縫做的鎧甲。能出什麼錯？
Dun left: No armour at the back. | 背後沒甲。
Jin: A Jin never shows his back. Charge! | 金家人從不背對敵人。衝啊！
Honk left: HONK HONK HONK. | 嘎！嘎！嘎！
narrator dim: It was over quickly, though not as quickly as Jin would have liked. | 很快就結束了，只是沒有金老闆希望的那麼快。
Wen right: I did not know that a man could be put in his own net. | 在下竟不知道，人能被自己的網罩住。
Jin left: She has my hat. She is standing on it. Why is everybody laughing? | 牠拿了我的帽子，還踩在上面。大家笑什麼？
narrator dim: Everybody was, but one. Dun walked over and undid the knots. | 除了一個人，大家都在笑。大墩走過去解開了網結。
Dun right: Hurts, after. The laughing. | 事後會痛。被笑。
Jin: I am quite used to... Yes. It does, rather. | 我早就習慣……是啊。的確有點痛。
Dun: Sit on a cold cushion. Have some tofu. | 坐涼墊子。吃點豆腐。
Jin: Why are you being kind? I am your enemy. I have had cards printed. | 你為什麼對我好？我是你的敵人，名帖都印好了。
Dun: Been bitten. | 被咬過。
Jin: In the same place? | 同一個地方？
narrator hide: The two men shook hands, and remained standing. | 兩個男人握了手，誰也沒坐下。

chapter 5
backdrop 1
narrator: Next morning, Dun asked for lessons. | 第二天早上，大墩說要練膽。
Wen left: We proceed by degrees. This is the word "goose", written small. | 循序漸進。這是個「鵝」字，寫得很小。
Dun right: Fine. | 還好。
Wen: This is a feather. | 這是一根羽毛。
Dun: ...Fine. | ……還好。
Wen: And this is Tao, with a sock on her arm. | 這是阿桃，手臂上套著一隻襪子。
Tao right: Honk! | 嘎！
narrator dim: They helped him down from the dresser. | 他們把他從碗櫃頂上扶了下來。
Dun left: No good. Still scared. | 不行。還是怕。
Dou right: I'm scared of customers. Every morning I think I'll be sick. | 我怕客人。每天早上都緊張得想吐。
Dun: You open anyway. | 你還是開門。
Dou: Well, the beans are already soaked. | 嗯，豆子都泡好了嘛。
Dun: So it doesn't stop? | 所以怕不會停？
Dou: Oh, no. I just take it along with me. It carries the small bucket. | 不會停。我就帶著它走，讓它提小桶。
Wen: That is not in any of the philosophers. | 這話哪本經書都沒寫。
Dun right: Should be. | 該寫。
narrator hide: That evening he stood eleven feet from the goose for a whole minute. | 那天傍晚，他在離鵝一丈一尺處站了好一會兒。

chapter 6
backdrop 10
narrator: Each dusk, Dun slid a bowl of greens across the last ten feet with a pole. | 每到黃昏，大墩用竿子把一碗青菜推過最後一丈。
Honk right: Honk. | 嘎。
Dun left: Evening. | 晚上好。
Honk: Hhh. | 嘶。
Dun: Know. Me too. | 知道。我也是。
narrator dim: On the fifth night she stood up to eat, and he saw what she had been sitting on. | 第五晚，牠站起來吃，他看見了牠一直坐著的東西。
backdrop goods 8
narrator: Three eggs lay in a nest of eleven hats. Under the hats was something blue. | 十一頂帽子搭的窩裡有三顆蛋，帽子底下藍藍的。
backdrop 10
Tao right: She isn't holding the bridge. She's holding the baby! | 牠不是在佔橋，是在守孩子！
Dun: One guard. No relief. Thirty days. | 一個守衛。沒人換班。三十天。
Wen right: Against carts, dogs, and a man in gold armour. | 對付馬車、野狗，還有一個穿金甲的人。
Dun: Never lost an egg. | 一顆蛋也沒丟。
Tao: You sound as if you admire her. | 聽起來你很佩服牠。
Dun: Professional. | 同行。
Tao: Then the bowl can wait till they hatch. I'm in no hurry to read it, anyway. | 那碗就等蛋孵出來再說。反正我也不急著看。
Dou left: Is it me, or has the river turned brown? | 是我眼花，還是河水變黃了？
narrator hide: Far up in the hills, it had been raining for three days. | 遠處山裡，已經下了三天雨。

chapter 7
backdrop 18
narrator: The flood came at midnight, with whole trees in it. | 半夜大水來了，還沖著整棵整棵的樹。
Dou right: The water's over the steps! It'll be across the bridge in minutes! | 水漫過台階了！轉眼就要淹過橋面！
Tao left: She won't leave them. She'll sit there and drown! | 牠不會丟下蛋的。牠會坐在那裡淹死！
Wen right: The current would take any of us. It would need someone the weight of an ox. | 這水流誰都站不住，除非有頭牛那麼重。
narrator dim: They all tried very hard not to look at him. | 大家都很努力不去看他。
Dun left: Knees have gone. | 腿軟了。
Tao right: You don't have to. | 你不必去的。
Dun: Beans are already soaked. | 豆子都泡好了。
narrator dim: He waded out. At ten feet he stopped, and saluted. | 他涉水走去，到了一丈處停下，行了個禮。
Dun alone: Relief's here, General. | 將軍，換班的來了。
Honk right: HONK! | 嘎！
narrator dim: She bit him on the ear, the nose and the thumb. He let her finish. | 牠咬了他的耳朵、鼻子和拇指。他等牠咬完。
Dun: Still scared. Lifting now. | 還是怕。要抬了。
narrator dim: He raised nest, goose and all, as if they were the softest tofu in the world. | 他連窩帶鵝抬了起來，像捧著天下最嫩的豆腐。
Wen: The far steps have gone! And the near ones! Dun, you cannot get back! | 對岸台階沖走了！這邊也是！大墩，你回不來了！
Dun: Then I'll stand. | 那就站著。
narrator hide: He put them on top of his head, and the river rose to his chest. | 他把牠們頂在頭上，河水漲到了他胸口。

chapter 8
backdrop 18
narrator: It was a long night. The whole town came down to the bank with lanterns. | 那是個漫長的夜。全鎮的人提著燈籠來到岸邊。
Tao left: Dun! Don't you dare fall asleep! | 大墩！不准睡著！
Dun right: Can't. She bites. | 睡不了。牠會咬。
Dou left: He's so cold. Can't we get anything to him? | 他好冷。不能送點東西過去嗎？
Jin right: I have a net. Gold thread, sixty feet. It is no good for geese. | 我有張網。金絲的，六丈長。抓鵝不管用。
Wen left: Unravel it! A line to the post, and a bucket on the line! | 拆開它！一條線拉到柱子上，線上掛個桶！
narrator dim: All night hot egg soup went out over the flood, one cup at a time. | 一整夜，熱蛋花湯一杯一杯地越過洪水送了過去。
Honk right: Honk? | 嘎？
Dun left: Not yours. Hen's. | 不是你家的。是雞的。
Tao right: What's she doing? She's climbing down! | 牠要做什麼？牠爬下來了！
narrator dim: The General settled round his neck, and spread her wings over his ears. | 鵝將軍圍在他脖子上，張開翅膀蓋住他的耳朵。
Wen: I believe that he has been reclassified as an egg. | 在下以為，他已被改列為一顆蛋了。
backdrop 10
narrator: At dawn the water fell. Dun walked ashore, and nobody laughed. | 天亮時水退了。大墩走上岸，沒有人笑。
Dou right: You held together. | 你撐住了，沒散。
Dun: Count them. | 數數。
Wen right: One, two, three. Not a crack. | 一、二、三。一道裂痕都沒有。
Dun: Good. Going to faint now. | 好。要昏倒了。
narrator hide: It took nine people to catch him, and there were plenty of volunteers. | 要九個人才接得住他，搶著幫忙的人多的是。

chapter 9
backdrop 1 goods 8
narrator: The nest spent its last week by Dou's stove, under a very large guard. | 最後幾天，鳥窩擺在豆娘灶邊，由一個大個子守著。
Dou right: The town wants to name the bridge after you. | 鎮上想用你的名字給橋命名。
Dun left: It's got a name. | 它有名字。
Dou: It's called Bridge. | 它就叫「石橋」。
Dun: Good name. | 好名字。
Dou: Will you come back this way? I could use somebody who understands tofu. | 你還會路過這裡嗎？我正缺個懂豆腐的人。
Dun: Yes. | 會。
Wen right aside: No hesitation, no subordinate clause. The man is a genius. | 毫不猶豫，連個子句都沒有。此人是天才。
Honk left: Honk! Honk! | 嘎！嘎！
Tao right: Something's tapping! Quick, everyone! | 有東西在敲！大家快來！
Dun: Stand back. Give them room. | 退後。讓出地方。
backdrop goods 7
narrator hide: There were three, and all of them thought that Dun was their aunt. | 孵出三隻，每隻都以為大墩是牠們的姨媽。
backdrop 10
narrator: When the last had tumbled out of it, Tao turned the bowl over. | 最後一隻滾出來後，阿桃把碗翻了過來。
Tao: "Me." | 「我」。
Wen left: "Tao, do not follow..." Tao, there is no full stop. It may be worn off, or... | 「阿桃，千萬別跟著……」沒句號，也許磨掉了……
Tao: "Do not follow me." It's quite clear, Wen. | 「千萬別跟著我。」文硯，這很清楚了。
Dun: Soup? | 喝湯？
Tao: No, thanks. I'm not hungry. | 不用了，謝謝。我不餓。
narrator hide: She had never said that before. Even the goose was quiet. | 她從沒說過這種話。連鵝都安靜了。
