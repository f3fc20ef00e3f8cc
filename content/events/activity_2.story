# New Year at the Hearth: a stranger in grey, couplets that scan by accident, a frightened goose and fireworks at midnight.
activity 2

chapter 0
backdrop 1
narrator hide: In the last days of the year the Hearth Inn turned itself inside out to be swept. | 年底最後幾天，老灶房整個翻過來大掃除。
Yun right: Every corner. Every cobweb. Old dust not swept out stays another year. | 每個角落、每張蛛網。舊年的灰不掃，就再住一年。
Tao left: Even the cobweb over the stove? That spider pays rent! | 連灶上那張也掃？那隻蜘蛛有付房租！
Cat right: It does not. I have asked. | 牠沒付。我問過了。
narrator dim: Dun swept the ceiling without a ladder. Wen swept the ledgers, page by page. | 大墩不用梯子就掃了天花板。文硯一頁頁地掃帳本。
Wen left: Granny, the old ledgers. Forty years of them. Do they go out with the dust? | 婆婆，四十年的舊帳本，也跟灰一起出去嗎？
Yun: Keep them. Who owes whom isn't dust. It's friendship. | 留著。誰欠誰不是灰塵，是交情。
backdrop 2
narrator hide: On the twenty-third they sent the Kitchen God up to heaven with his report. | 臘月二十三，大家送灶神上天述職。
Yun right: Sticky sweets on his mouth, so he can only say nice things about us. | 他嘴上抹糖瓜，上天只能說好話。
Tao left: Can't we just give him lunch? A good lunch, and he'd say nice things anyway. | 不能直接請他吃午飯嗎？吃飽了自然說好話。
Wen right: It's the sweets or nothing, Tao. Heaven does not do lunch. | 只能抹糖，阿桃。天上不吃午飯。
Tao: Poor heaven. | 天上好可憐。
narrator dim: Tao gave the Kitchen God a sweet and then, when nobody was looking, a dumpling. | 阿桃給灶神抹了糖，沒人看時又塞了個餃子。
Dun left: Saw that. | 我看見了。
Tao: He has a long way to go. | 他要走很遠的路。
Cat right: If he reports on the landlord, tell him the landlord is owed fish. | 他要是稟報房東，告訴他房東還欠著魚。
backdrop 3
narrator hide: That night it snowed, and late, when the lamps were low, somebody knocked. | 那夜下了雪。夜深燈暗時，有人敲門。
Tao left: We're closed! But come in, you'll freeze! Are you hungry? | 打烊了！不過快進來，會凍壞的！餓不餓？
narrator dim: A man in grey stood on the step, his hat pulled down and snow on both shoulders. | 門口站著一個灰衣人，帽子壓得低低的，兩肩是雪。
Mo right untagged: Is this the inn where there's lunch? I was told there was always lunch. | 這就是有午飯的客棧嗎？聽說這裡總有午飯。
Tao: Always! Even at midnight! Sit by the stove. | 總是有！半夜也有！坐到爐邊來。
narrator dim: The stranger sat in the corner and said nothing more, but he ate every grain. | 陌生人坐在角落，不再開口，一粒米都沒剩。
Wen right: Tao, he paid in silver. Who pays for rice in silver? | 阿桃，他用銀子付的。誰吃飯付銀子？

chapter 1
backdrop 1
narrator hide: In the morning the stranger was still in the corner, with his hat still on. | 早上，陌生人還坐在角落，帽子還戴著。
Wen left: He's been there all night. He hasn't asked for a room, or for his bill. | 他坐了一整夜。沒要房間，也沒要帳單。
Tao right: Maybe he's lonely. It's nearly New Year. Nobody should be alone at New Year. | 也許他寂寞。快過年了，過年不該一個人。
Dun left: Could be a thief. | 也許是賊。
Cat right: I have been through his pockets. No fish. Not a thief worth the name. | 我翻過他口袋了。沒有魚。稱不上是賊。
narrator dim: Granny came downstairs, looked at the corner, and stopped on the last step. | 婆婆下樓，看了角落一眼，在最後一級台階停住。
Yun left: Well. You. | 哼。是你。
narrator dim: The man in grey lifted his hat a little. | 灰衣人把帽子抬高了一點。
Mo right untagged: You pinned a note on my door. "Back soon", it said. You were slow, so I came. | 你在我門上留字條，說「就回」。你太慢，我來了。
Yun: I said soon. I never said how soon. | 我說了「就回」，沒說多快。
Mo: I retired when the winter came. I've nothing left to do but be kept waiting. | 入冬我就退休了。除了等，已經無事可做。
Tao left: Mo! It's Mo! The great cook! | 老墨！是老墨！御廚！
Mo: Not any more. These days I'm an old man in a corner. It's what I do best. | 不是了。如今我只是角落裡的老頭，最擅長這個。
Wen right: Sir, you're very welcome. But why the hat? | 老先生，歡迎。可為什麼戴帽子？
Mo right: Forty years in the palace, and no door opened to me unless they knew who I was. | 在宮裡四十年，別人不知道我是誰，就不讓我進門。
Mo: I wanted to see if the Hearth would feed a stranger. | 我想看看老灶房肯不肯餵一個陌生人。
Tao: Of course! Everybody's a stranger until lunch. | 當然！誰都是陌生人，吃過午飯就不是了。
Yun left: Take that hat off, you old fool, and stay for New Year. | 帽子脫了，老糊塗。留下來過年。
Mo: I've never had a New Year. The palace cooks through it: a hundred and eight dishes. | 我沒過過年。宮裡年夜也在做菜，一百零八道。
Dun left: We have eight. | 我們有八道。
Mo: Eight sounds right. | 八道剛好。
narrator hide: So the inn laid one more place for New Year, and the corner had a name again. | 於是年夜飯多擺了一副碗筷，角落又有了名字。

chapter 2
backdrop 4
narrator hide: Every door wants a couplet at New Year, and the Hearth had a scholar who passed. | 過年家家門上貼春聯，老灶房有位考中了的讀書人。
Wen left: Red paper, good ink. Leave it to me. I sat five examinations for this. | 紅紙，好墨。交給我。我考了五次，就為了這個。
Tao right: Write "Lunch is ready" on one side and "Come in" on the other! | 一邊寫「午飯好了」，一邊寫「快進來」！
Wen: A couplet has rules, Tao. Seven words a side, matched word for word. | 阿桃，春聯有規矩。一邊七字，字字要對。
Tao: "Lunch is ready, do come in, please!" That's seven! | 「午飯好了快進來」，七個字！
Wen: And the other side? | 那下聯呢？
Dun left: "Boots off at the door, thank you." | 「進門先把靴子脫」。
narrator dim: Wen opened his mouth to object, and found that, in a way, it matched. | 文硯張嘴要反對，卻發現居然對得上。
Wen right: It doesn't rhyme. It doesn't... it almost... it does match. Oh, no. | 沒押韻。也沒……差不多……居然對上了。糟了。
backdrop goods 4
narrator: Wen wrote it in his best hand, and it was the most-read couplet in the street. | 文硯用最好的字寫了，成了全街最多人讀的春聯。
Mo right: Across the top you want four words. Something for the house. | 橫批要四個字。給這屋子的。
Wen left: "Peace and plenty"? "Joy all year"? | 「平安富足」？「全年喜樂」？
Cat left: "The landlord is in." | 「房東在家」。
Mo: Ha. The cat has it. | 哈。貓說對了。
backdrop 4
narrator hide: So the doors of the Hearth said "Lunch is ready, do come in", and people did. | 老灶房門上寫著「午飯好了快進來」，人就進來了。
Jin right: I was passing. I read your door. It's very forward. | 我路過，讀了門上的字。寫得真直接。
Tao left: Come in, Jin! Boots off! | 金老闆，進來！脫靴！
Jin: I've brought a couplet of my own. In gold leaf. | 我自己也帶了春聯，貼金箔的。
Wen right: It says "Golden Ladle, forty restaurants, ask inside." That is an advertisement. | 上寫「金勺樓四十家分號，歡迎洽詢」。這是廣告。
Jin: It's a very festive advertisement. | 這是很喜氣的廣告。
Yun right: Put it on the woodshed, Jin. The wood won't mind. | 金老闆，貼柴房吧。柴不介意。
Jin: Forty restaurants, and my couplet goes on a woodshed. | 四十家酒樓，我的春聯貼在柴房。
Dun left: Best woodshed in town. | 全鎮最好的柴房。

chapter 3
backdrop 2
narrator hide: On New Year's Eve the whole inn sat round the kitchen table and folded dumplings. | 除夕，全店圍著廚房的桌子包餃子。
Yun right: One coin in one dumpling. Whoever finds it has luck all year. | 一個餃子包一枚銅錢。吃到的人一整年好運。
Tao left: Which one has the coin? | 哪個有銅錢？
Yun: If I told you, it wouldn't be luck. It would be lunch. | 告訴你就不是運氣，是午飯了。
narrator dim: Dun folded dumplings as gently as baby birds. Each one was perfect, and enormous. | 大墩包餃子輕得像捧著雛鳥，每個都完美又巨大。
Wen right: Dun, that one's the size of a shoe. | 大墩，那個跟鞋子一樣大。
Dun left: More luck. | 運氣多一點。
Mo right: Fold it so. Three pleats, and it sits up like a little silver ingot. | 這樣包。捏三褶，它就像小元寶一樣坐著。
Tao left: You pleat faster than Granny! | 你捏得比婆婆還快！
Yun right: He does not. | 他沒有。
Mo: I do. I always did. | 有。一直都有。
narrator dim: The two old cooks pleated faster and faster, until the table was covered in ingots. | 兩位老廚子越捏越快，桌上擺滿了小元寶。
Wen: We have made three hundred dumplings. There are eleven of us. | 我們包了三百個餃子。我們只有十一個人。
Tao: Eleven and a cat! | 十一個，再加一隻貓！
Cat right: I will eat the ones with fish in. | 有魚餡的歸我。
Yun: There are none with fish in. | 沒有魚餡的。
Cat: Then I will eat the coin. | 那銅錢歸我。
narrator dim: The cat was not allowed the coin. It went into one dumpling among three hundred. | 銅錢沒給貓。它被包進三百個餃子裡的一個。
Mo right: Which one, Yun? | 雲丫頭，哪一個？
Yun left: I can't taste any more, Mo. But I can still hide a coin. | 老墨，我嚐不出味道了。可藏銅錢我還會。

chapter 4
backdrop 4
narrator hide: By afternoon the street was full of people coming home, some to the Hearth. | 午後，街上滿是回家的人，有些回的是老灶房。
Dou right: The beans are soaking! Well, frozen. Happy New Year! | 豆子泡上了！好吧，是凍住了。新年快樂！
Tao left: Dou! And... Honk. | 豆娘！還有……鵝將軍。
narrator dim: Honk walked in as if it owned the inn. The Cat, who did own the inn, rose slowly. | 鵝將軍大搖大擺走進來。真正的房東貓，慢慢站起。
Cat right: Goose. | 鵝啊。
Honk left: HONK! HONK! | 嘎——！
Cat: We have an agreement. You keep the yard. I keep everything else. | 我們有協議。院子歸你，其他歸我。
Honk: Honk honk. | 嘎嘎。
narrator dim: Dun went and stood behind the stove, the only thing in the room bigger than him. | 大墩站到爐子後面。屋裡只有爐子比他大。
Dun right: Hello, Honk. | 你好，鵝將軍。
backdrop 1
narrator hide: Then Lark ran in, very fast, with a bag of New Year cards. | 接著雲雀飛快衝進來，背著一袋賀年卡。
Lark right: Happy New Year! Cards for everybody! | 新年快樂！人人都有賀卡！
Wen left: This one is for the year before last. | 這張是前年的。
Lark: Still good! Wishes keep. | 還能用！祝福不會壞。
Tao left: This one's from Granny! To me! "Happy New Year. Back soon." | 這張是婆婆寫的！給我的！「新年快樂，就回」！
Yun right: I posted that three years ago, from the first town. | 那是三年前我從第一個鎮寄的。
Lark right: I know! I was keeping it for a good year. | 我知道！我留著等個好年頭。
Tao: It is one. | 今年就是。
narrator dim: Tao pinned the card above the stove, where the old note used to hang. | 阿桃把賀卡釘在爐子上頭，從前貼字條的地方。
Mo right: Yun, you sent her a card, and never one to me. | 雲丫頭，你寄卡給她，從沒寄給我。
Yun left: You had a hundred and eight dishes. She had a cat. | 你有一百零八道菜，她只有一隻貓。
Cat right: She had the best cat. | 她有最好的貓。
Yun: She did. | 是啊。

chapter 5
backdrop 4
narrator hide: At dusk the street began to crackle. Children ran about with firecrackers. | 黃昏時，街上劈啪作響，孩子們拿著鞭炮到處跑。
Wen left: Firecrackers frighten off the Nian, the beast that comes at the year's end. | 鞭炮是嚇年獸的。年獸每到年底就來。
Tao right: What does the Nian eat? | 年獸吃什麼？
Wen: Villages, chiefly. | 主要是吃村子。
Tao: Then it's just hungry. Someone should give it lunch. | 那牠只是餓了。該有人請牠吃午飯。
narrator dim: The first string went off by the door. Something grey shot under the table. | 第一串鞭炮在門口炸開。一團灰影竄到桌下。
Dou right: Honk! Oh dear, he hates the bangs. Every year he hides in the tofu press. | 鵝將軍！哎呀，牠怕響，每年都躲進豆腐架裡。
narrator dim: Under the table, the most feared goose in the country was shaking. | 桌底下，天下最可怕的鵝在發抖。
Dun left: Honk? Are you in there? | 鵝將軍？你在裡面嗎？
narrator dim: Dun got down on his knees, which took some time, and looked under the table. | 大墩跪下來，花了點時間，往桌底下看。
Dun: It's loud. I know. | 很吵。我知道。
Honk right: Honk... | 嘎……
Dun: Caravans had bells. Lots of bells. I hated them at first. | 商隊有鈴，很多鈴。我一開始也討厭。
Tao right: Dun's talking to the goose. Dun is talking to the goose! | 大墩在跟鵝說話。大墩在跟鵝說話耶！
Wen left: Hush, Tao. He's nearly at the end of a sentence. | 噓，阿桃。他快說完一整句了。
Dun left: Come here. | 過來。
narrator dim: Honk came out from under the table and put its head inside Dun's coat. | 鵝將軍從桌下出來，把頭鑽進大墩的外套裡。
Yun right: A good warm coat. Everybody needs one. Even a goose. | 一件好的暖外套。誰都需要，鵝也是。
Dou right: He's never let anyone hold him. Not even me. | 牠從來不讓人抱。連我都不行。
Dun: Heavy goose. | 這鵝真重。
Tao right: You're not scared of him any more? | 你不怕牠了？
Dun: Still scared. Holding him anyway. | 還是怕。照樣抱著。

chapter 6
backdrop 3
narrator hide: Then it was dark, and the whole inn sat at one long table for the reunion dinner. | 天黑了，全店坐上一張長桌，吃團圓飯。
Tao left: Eight dishes! Hot pot in the middle, and a fish we don't eat. | 八道菜！火鍋在中間，還有一條不吃的魚。
Mo right: A fish you don't eat? | 不吃的魚？
Wen left: It must be left over, so there is plenty next year. That is the rule. | 要剩下來，來年才有餘。這是規矩。
Cat right: It is a cruel rule. | 好殘忍的規矩。
Tao left: You can have it tomorrow. Tomorrow's next year! | 明天給你。明天就是明年了！
Cat: I shall sit by it until then, and see that nobody breaks the rule. | 那我就守著它到明天，看誰敢破規矩。
backdrop goods 9
narrator: The hot pot bubbled. Everybody put in what they'd brought; it tasted of all of them. | 火鍋滾著。人人把帶來的下鍋，鍋裡是大家的味道。
Jin right: I brought abalone. Forty. One for each restaurant. | 我帶了鮑魚。四十個，一家分號一個。
Dou left: I brought tofu. One for each of us. | 我帶了豆腐。一人一塊。
Lark right: I brought last year's moon cakes! | 我帶了去年的月餅！
Yun left: Put those in the pot. They'll be soft by spring. | 丟進火鍋。開春就軟了。
narrator dim: Mo ate slowly, at the long table among everyone, talking with his mouth full. | 老墨坐在長桌中間慢慢吃，嘴裡塞滿了還在說話。
Mo right: Forty years, a hundred and eight dishes, and I never once sat down to eat them. | 四十年，一百零八道菜，我一次也沒坐下來吃過。
Tao left: Is eight enough? | 八道夠嗎？
Mo: Eight is a great deal, with people round it. | 有人圍著，八道就很多了。
backdrop 3
narrator hide: Then the coin. Everybody ate dumplings, and watched everybody else. | 然後是銅錢。大家吃著餃子，互相打量。
Wen left: Not me. Nor me. Nor that one, which was very large. | 不是我。這個也不是。那個很大的也不是。
Dun right: Not the shoe one. | 鞋子那個也不是。
narrator dim: Then Granny bit into a small, neat dumpling, and stopped. | 這時婆婆咬了一個小巧的餃子，停住了。
Yun left: Well. Would you look at that. | 哎。你們看看。
Mo right: You hid it, and you found it. Yun, you always did. | 自己藏，自己吃到。雲丫頭，你一向如此。

chapter 7
backdrop 3
narrator hide: Nobody sleeps on New Year's Eve. You sit up, so that the new year finds you awake. | 除夕沒人睡覺。要守歲，讓新年來時你醒著。
Tao left: Red envelopes! Granny always gave red envelopes! | 紅包！婆婆每年都發紅包！
Yun right: To children. Who here is a child? | 給小孩的。這裡誰是小孩？
narrator dim: Every hand in the room went up, Jin's included, and one paw. | 屋裡每隻手都舉起來，金老闆也是，還有一隻貓掌。
Yun: Hm. Fine. One each. | 哼。好吧。一人一個。
Wen right: Granny, mine has a note in it. "For the books." | 婆婆，我的裡面有張紙條：「記帳用」。
Yun: Everybody else's has a coin. Yours has a job. You like jobs. | 別人的是銅錢，你的是差事。你喜歡差事。
Dun left: Mine has a bun. | 我的是包子。
Yun: You like buns. | 你喜歡包子。
Cat right: Mine has a fish scale. | 我的是一片魚鱗。
Yun: It's a promise. | 那是承諾。
Mo right: And mine? | 我的呢？
narrator dim: Mo's envelope was old and faded, and had been folded for forty years. | 老墨的紅包又舊又褪色，摺了四十年。
Yun left: That's from my first New Year in the palace kitchen. I never gave it to you. | 那是我在御膳房過的第一個年。一直沒給你。
Mo: Yun. You were our youngest cook. | 雲丫頭。你當年是最小的廚子。
Yun: And you were the boy who cried on New Year's Eve because he couldn't go home. | 你是除夕回不了家、哭鼻子的小子。
Yun: Then I was too proud to give it. | 後來我太好面子，沒給。
Mo: What's in it? | 裡面是什麼？
narrator dim: Inside was one coin, and a note in a girl's hand: "Come and eat with us." | 裡面一枚銅錢，和少女的字條：「來跟我們吃飯。」
Mo: Forty years late. | 晚了四十年。
Tao right: Just in time! We've got dumplings! | 剛好趕上！我們有餃子！

chapter 8
backdrop 23
narrator hide: Before midnight everybody went out under the lanterns to see the new year in. | 快到子時，大家走到燈籠下的街上迎新年。
Tao left: Is it midnight? Is it? Is it now? | 到子時了嗎？到了嗎？現在呢？
Wen right: Not yet. I have been counting. Nine hundred breaths to go. | 還沒。我在數。還有九百口氣。
Tao: That's too many breaths! | 口氣太多了！
Jin right: I have brought fireworks. Forty of them. | 我帶了煙火。四十支。
Yun left: One for each restaurant, I suppose. | 想必是一家分號一支。
Jin: Forty-one. One for the Hearth. I've counted it as a branch. | 四十一支。一支給老灶房。我把它算成分號了。
Wen left: It is not a branch, Jin. | 它不是分號，金老闆。
Jin: In my heart it is a branch. | 在我心裡它是分號。
narrator dim: Dun stood at the back with Honk inside his coat and the Cat on his shoulder. | 大墩站在後頭，外套裡揣著鵝將軍，肩上坐著貓。
Dun right: Full coat. | 外套滿了。
Mo right: Yun, I used to watch the palace fireworks from a kitchen window. Alone. | 雲丫頭，我以前都從廚房窗口看宮裡煙火，一個人。
Yun left: Now you're out in the street, with a goose in a coat. That's progress. | 如今你站在街上，旁邊有隻穿外套的鵝。進步了。
Wen right: Ten breaths. Nine. Eight... | 十口氣。九。八……
Tao left: Seven six five four three two one! | 七六五四三二一！
Wen: Tao, you can't just skip the... | 阿桃，不能跳過……
narrator hide: The bells rang out from every temple at once, and Jin lit all forty-one fireworks. | 各廟的鐘同時響起，金老闆點燃了四十一支煙火。
narrator: Up they went over the Hearth Inn, gold and red and green, and burst into flowers. | 煙火升上老灶房的夜空，金紅綠色，開成一朵朵花。
Tao left: Happy New Year, everybody! | 大家新年快樂！
Yun right: Happy New Year, child. Look up. That one's yours. | 新年快樂，丫頭。抬頭看，那朵是你的。
Mo right: They're better from a street. | 在街上看，好看多了。

chapter 9
backdrop 1
narrator hide: New Year's morning: the inn woke late, in its best clothes, and nothing cooking. | 大年初一，大家睡到很晚，穿新衣醒來，沒有飯香。
Tao left: Mo? Mo's corner is empty! | 老墨？老墨的角落空了！
Wen right: His hat has gone. His coat has gone. | 他的帽子不見了，外套也不見了。
backdrop goods 1
narrator: On the door, in an old man's careful hand, there was a note. | 門上有張字條，是老人工整的字。
Tao left: "Gone for salt. Back soon." Oh no. Oh no, no, no. | 「買鹽去，就回。」糟了。糟了糟了糟了。
Yun right: Hm. I know how long that can take. | 哼。我知道那要多久。
Dun left: Three years. | 三年。
Tao left: We can't wait three years! He's only just come! | 不能等三年！他才剛來！
Wen right: Then we follow him, in good warm coats. I'll fetch the list of towns. | 那就去追，穿好的暖外套。我去拿城鎮清單。
backdrop 4
narrator hide: They ran out in their best clothes, straight into Mo, who was carrying a sack. | 他們穿著新衣衝出門，一頭撞上扛著袋子的老墨。
Mo right: You were out of salt. On New Year's Day, of all days. | 你們的鹽用完了。偏偏在大年初一。
Tao left: You came back! | 你回來了！
Mo: I wrote "back soon". Back soon is back soon. | 我寫了「就回」。就回就是就回。
Yun right: Show-off. | 愛現。
Mo right: Forty years I waited for your "back soon", Yun. Somebody had to show you how. | 雲丫頭，等你「就回」等了四十年，總得有人示範。
narrator dim: Granny took the note down from the door, folded it, and put it in her pocket. | 婆婆把字條從門上撕下，摺好，收進口袋。
Yun right: I'll keep this one. The first of those notes that came back the same morning. | 這張我留著。頭一張當天早上就回來的。
Tao left: Mo, will you stay? The corner's yours. We'll put your name on it. | 老墨，你留下嗎？角落歸你。我們寫上你的名字。
backdrop 1
narrator hide: So the Hearth began the year with one more cook, one more corner, and salt. | 老灶房開年就多了一個廚子、一個角落和一整袋鹽。
Mo right: What's for lunch, then? | 那，午飯吃什麼？
Tao left: Everything! And the leftover fish! The cat has guarded it all night! | 什麼都有！還有剩的魚！貓守了一整夜！
Cat right: It is next year now. The rule is kept. The fish is mine. | 現在是明年了。規矩守住了。魚歸我。
Yun right: Happy New Year, landlord. Chew slowly. | 新年快樂，房東。慢慢嚼。
