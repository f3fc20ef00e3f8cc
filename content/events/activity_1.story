# The captain's wedding: a feast on the water, a fish that is not a fish, a goose in a ribbon and a ring in a clay bird.
activity 1

chapter 0
backdrop 1
narrator hide: One spring morning Lark brought a letter that was, for once in her life, on time. | 春天一早，雲雀送來一封信，這輩子頭一回準時。
Lark right: From the Ferry. Posted yesterday. I'm as surprised as you are. | 渡口寄來的，昨天寄的。我自己也很驚訝。
Tao left: Captain Yu and old Lu! They're getting married! | 余船長和老鷺！他們要成親了！
Wen right: "We should like the Hearth to cook the feast. On the boat. In one month." | 「想請老灶房辦喜宴。在船上。一個月後。」
Yun right: Twenty years to ask, and one month to plan? That's Lu all over. | 開口花了二十年，籌備只給一個月？老鷺就是這樣。
Tao: A wedding feast! Eight dishes? Ten? Twenty? | 喜宴！八道菜？十道？二十道？
Wen left: Eight. Every dish at a wedding must mean something lucky. I have a list. | 八道。喜宴每道菜都要討個吉利。我列了單子。
Tao right: Lunch means you're happy. Put lunch. | 午飯的意思就是開心。寫上午飯。
Wen: Lunch is not a dish, Tao. It's a time of day. | 阿桃，午飯不是菜，是時辰。
Tao: Not here it isn't. | 在這裡不是。
narrator dim: Granny read it again, and the corner of her mouth went up, which it seldom did. | 婆婆又讀了一遍，嘴角翹了起來，這很少見。
Yun left: Yu always said she'd marry when a fish jumped into the boat by itself. | 余船長說過，等魚自己跳上船，她才嫁。
Lark right: One did! It's in the letter. A big carp, straight into Lu's lap. | 真跳了！信裡寫著：一條大鯉魚跳進老鷺懷裡。
Yun: Then it's fate, and we cook the carp. | 那就是天意，我們煮那條鯉魚。
Lark: Oh, no. He's named it. It lives in a bucket now. | 不行。他給牠取了名字，現在住在桶裡。
Cat right: A fish. Living in a bucket. Uneaten. | 一條魚，住在桶裡，沒人吃。
narrator dim: The cat looked as if it had been told that the sun was made of cold porridge. | 貓的表情，像聽說太陽是冷粥做的。
Wen left: So, item one: a fish dish, without the fish. Wonderful. | 所以第一項：一道魚，沒有魚。好極了。
Tao right: We'll find another fish. Lu fishes every day! | 我們另找一條。老鷺天天釣魚！
Yun right: Lu fishes without a hook, child. He's never caught a thing in his life. | 丫頭，老鷺釣魚不用鉤，一輩子沒釣到過東西。
Dun left: Except the captain. | 除了船長。

chapter 1
backdrop goods 4
narrator hide: Wen's list of lucky dishes ran to four pages, with notes. | 文硯的吉利菜單寫了四頁，還附註解。
Wen left: Fish, for plenty every year. Noodles, for a long marriage. Lotus seeds, for... | 魚，年年有餘。麵，白頭到老。蓮子，是為了……
Tao right: For eating! | 為了吃！
Wen: For many children. They are both past fifty, but it is the custom. | 早生貴子。他們都五十多了，但這是規矩。
Yun right: Leave out the lotus seeds. Yu will throw them at you. | 蓮子拿掉。余船長會拿它砸你。
backdrop 1
Dun left: Duck? | 鴨子？
Wen right: Mandarin ducks mean a faithful pair. But they're small, and very dear. | 鴛鴦代表一對到老。可是又小又貴。
Dun: Goose? | 鵝呢？
narrator dim: Everybody looked at Dun. Dun did not usually say "goose" out loud. | 大家都看著大墩。大墩平常不會把「鵝」字說出口。
Wen: Dun... yes. The old custom: the groom brings a wild goose to the bride's door. | 大墩……對。古禮：新郎要帶一隻雁到新娘家門口。
Yun left: A goose keeps one mate all its life. Trust Dun to know that. | 雁一生只認一個伴。大墩居然知道。
Dun: Read it at Bridge. On a sign about geese. | 在橋鎮看到的。一塊講鵝的牌子上。
Tao right: But there isn't a wild goose for miles. Only Honk. | 可方圓幾里沒有雁，只有鵝將軍。
Wen: Honk is not wild. Honk is furious, which is different. | 鵝將軍不是野的，是兇的。兩回事。
Dun left: I'll ask him. | 我去問牠。
narrator dim: Silence. The biggest man in the room had offered to do what he feared most. | 一片沉默。屋裡最大的人，自願去做他最怕的事。
Yun right: Wear a coat. Honk bites through anything else. | 穿件外套去。別的鵝將軍都咬得穿。
Tao left: And take lunch. For both of you! | 再帶個午飯，你們倆一人一份！

chapter 2
backdrop 10
narrator hide: At Bridge the goose was on the bridge, as it always had been and always would be. | 到了橋鎮，鵝將軍站在橋上，一向如此，永遠如此。
Dou right: Dun! And Tao! The beans are soaking. What brings you back? | 大墩！阿桃！豆子泡上了。怎麼又來了？
Tao left: Dun has come to ask Honk something. Properly. | 大墩有事要問鵝將軍，很正式的。
Dou: Oh dear. Shall I fetch a bucket of water, or a doctor? | 哎呀。我該去拿水桶，還是找大夫？
narrator dim: Dun walked to the middle of the bridge. Honk lowered its neck like a spear. | 大墩走到橋中央。鵝將軍把脖子壓低，像一桿長槍。
Dun left: Honk. Sir. | 鵝將軍，您好。
Honk right: HOOONK. | 嘎——嘎！
Dun: A wedding. Old friends. They need a goose. | 有喜事。老朋友。需要一隻鵝。
Honk: Honk? Honk? | 嘎？嘎？
Dun: Not to eat. To stand there. Looking faithful. | 不是吃的。是站著，看起來很專一。
narrator dim: The goose thought. It had stood on that bridge looking faithful for eleven years. | 鵝想了想。牠在這座橋上專一了十一年。
Honk: Honk honk. HONK. | 嘎嘎。嘎嘎嘎！
Dou right: It wants a ribbon. A red one. And the front of the boat. | 意思是牠要一條紅綢帶，還要站船頭。
Tao left: Done! | 成交！
Dun left: And... no biting. | 還有……不准咬人。
Honk right: Hsssss. | 嘶嘶——
Dou right: It says it'll think about it. That's the best answer anyone has ever had. | 牠說會考慮。這已經是天下最好的答覆了。
narrator hide: Dun walked home with a goose under one arm, and shook only a little. | 大墩腋下夾著一隻鵝走回來，只抖了一點點。

chapter 3
backdrop 8
narrator hide: At the Ferry old Lu sat on the jetty with a rod, a line and, at last, a hook. | 渡口碼頭上，老鷺有竿有線，這回頭一次有鉤。
Lu right: I can't. I've sat here thirty years being kind to fish. | 我不行。我在這裡對魚好了三十年。
Tao left: Just one fish, for the wedding. A lucky one. | 就一條，喜宴用。討個吉利。
Lu: There's no such thing as a lucky one. Not for the fish. | 沒有吉利的魚。對魚來說沒有。
Wen right: Then perhaps the fish dish could be... symbolic. A drawing of a fish. | 那魚這道菜或許可以……象徵性的。畫一條魚。
Tao: Nobody eats a drawing, Wen! | 文硯，畫是不能吃的！
narrator dim: Yu came down the jetty with her captain's hat on and her sleeves rolled. | 余船長走下碼頭，戴著船長帽，袖子捲著。
Yu right: Lu. Are you trying to catch a fish? | 老鷺。你想釣魚？
Lu left: For our wedding. I'm failing beautifully. | 為了我們的喜事。我失敗得很漂亮。
Yu: You old heron. You sat on that jetty twenty years so you could watch my boat. | 你這老鷺鷥。在碼頭坐二十年，不就為了看我的船。
Lu: I sat there because the view was good. | 我坐在那裡，是因為風景好。
Yu: The view was me. | 風景就是我。
narrator dim: Lu went the colour of a boiled prawn, and the line twitched. | 老鷺紅得像隻煮熟的蝦，釣線動了一下。
Tao right: Lu! Something's biting! | 老鷺！有魚上鉤了！
Lu: Oh no. Oh no, no. | 糟了。糟了糟了。
narrator dim: It was a fine fat carp. Lu looked at it, and it looked at Lu. | 是一條肥美的鯉魚。老鷺看著牠，牠看著老鷺。
Lu: I can't. It has my wife's eyes. | 我下不了手。牠的眼睛像我老婆。
Yu right: I am not your wife yet, and I do not have a carp's eyes. | 我還沒嫁你，眼睛也不像鯉魚。
narrator hide: The carp went into the bucket with the first. There were two now. They got on. | 鯉魚也進了桶，跟先前那條作伴。兩條魚處得很好。

chapter 4
backdrop 2
narrator hide: Back at the Hearth, the menu had a hole in it exactly the shape of a fish. | 回到老灶房，菜單上缺了一塊，形狀剛好是條魚。
Wen left: Two carp, both pets. Lu won't catch a third, and the captain won't eat one. | 兩條鯉魚成了寵物，老鷺不肯再釣，船長也不吃了。
Tao right: Then we make a fish that isn't a fish! | 那就做一條不是魚的魚！
Wen: That is not cooking. That is philosophy. | 那不是烹飪，那是哲學。
Yun right: It's both. I once made a tofu fish for a monk. He wept. | 兩樣都是。我給和尚做過一條豆腐魚，他哭了。
Dun left: Sad? | 難過？
Yun: Hungry. Monasteries are thin on fish. | 餓的。廟裡缺魚。
narrator dim: Granny sent for Dou's firmest tofu, and taught Tao to carve scales with a spoon. | 婆婆從橋鎮要來最硬的豆腐，教阿桃用湯匙刻魚鱗。
Tao: Scales! It's got scales! Look, Wen! | 有鱗！有魚鱗了！你看，文硯！
Wen right: It has... a certain fishiness. Round the fins. | 它……有幾分魚樣。在鰭那一帶。
narrator dim: Tao fried it gold, and poured sweet and sour sauce over it until it shone. | 阿桃把它煎得金黃，淋上糖醋汁，亮晶晶的。
Cat right: I have been watching for some time. It is not a fish. | 我看了好一陣子了。這不是魚。
Tao left: Taste it first. | 你先嘗一口。
narrator dim: The cat tasted it. Then it tasted it again, to be sure it had been wrong. | 貓嘗了一口，又嘗一口，確定自己錯了。
Cat: It is not a fish. But I will allow it. | 這不是魚。但我准了。
Yun right: Plenty every year, and nobody's wife's eyes. That's the fish course. | 年年有餘，也沒有誰老婆的眼睛。魚這道就這樣。
Wen right: I shall write "tofu fish, honorary". | 我寫上「豆腐魚，名譽魚」。

chapter 5
backdrop 1
narrator hide: Then Wen's mother arrived, with two trunks, a folding stool and firm opinions. | 文硯的娘來了，兩只箱子、一張摺凳，滿腹主意。
Shu right: A wedding, and no matchmaker? Wen, you should have sent for me at once. | 辦喜事沒有媒人？硯兒，你該馬上叫我來。
Wen left: Mother, they've been engaged a year. They made their own match. Slowly. | 娘，他們訂親一年了，自己牽的線。牽得很慢。
Shu: Then somebody must check it. I check everything. | 那也得有人把關。我什麼都要把關。
narrator dim: She checked Tao's apron, Dun's collar and Wen's ears, in that order. | 她依序檢查阿桃的圍裙、大墩的衣領和文硯的耳朵。
Shu: The apron will do. The collar will do. The ears, Wen. The ears. | 圍裙可以。衣領可以。耳朵，硯兒，耳朵。
Tao right: How many guests can a boat hold, Shu? | 舒夫人，一條船能坐多少客人？
Shu: That one? Twelve, and the goose. You have sixty. | 那條船？十二個，加一隻鵝。你們有六十個。
Wen: Sixty-three. Lark keeps bringing acceptances from people we never asked. | 六十三。雲雀一直帶回沒請過的人的回帖。
Shu: Then bring the wedding to Canal. We have more water than anyone. | 那就到運河鎮辦。我們那兒的水最多。
Yun right: And more opinions. | 主意也最多。
Shu: Yun. I didn't see you there. | 雲婆婆。剛才沒看見你。
Yun: You saw me first, Shu. You see everyone first. | 你最先看見我了，舒夫人。你總是最先看見。
narrator dim: The two old women looked at each other the way two good knives do. | 兩位老太太對望，像兩把好刀互相打量。
Shu: Very well. The boat sails down to Canal, and the feast is held on the water. | 好吧。船開到運河鎮，喜宴辦在水上。
Yun: And I cook. | 我掌勺。
Shu: And I seat the guests. | 我排座位。
Wen left: Oh, no. | 糟了。
narrator hide: Wen had seen his mother seat guests. It once ended one match and began two. | 文硯見過娘排座位：拆散過一門親事，又湊成兩對。

chapter 6
backdrop 8
narrator hide: Three nights before the wedding, Yu sat alone on her boat and did not sleep. | 喜宴前三晚，余船長一個人坐在船上，睡不著。
Yun right: You'll catch cold. Captains catch cold like anybody else. | 會著涼的。船長也會著涼。
Yu left: Yun. Twenty years I waited for that heron to ask. What if married is worse? | 雲姐，我等那隻鷺鷥開口等了二十年。嫁了更糟呢？
Yun: Worse than twenty years of waving from a jetty? | 比在碼頭上揮手二十年還糟？
Yu: He waved very well. | 他揮得很好。
Yun: Now he'll wave from the same boat. Less rowing. | 以後在同一條船上揮。少划幾槳。
narrator dim: Yu laughed, and then stopped, and looked at the water. | 余船長笑了，又停了，望著河水。
Yu: I've never lived with anyone but the river. It doesn't answer back. | 我只跟河住過。河不頂嘴。
Yun: Lu doesn't talk at all. You'll be fine. | 老鷺根本不說話。你會沒事的。
Tao right: Captain! I've brought you lunch. It's night, but it's lunch. | 船長！我帶午飯來了。雖然是晚上，但它是午飯。
Yu: Tao, you always bring lunch. | 阿桃，你總是帶午飯。
Tao: That's what you do for people. You turn up with lunch, every day, for ever. | 對人好就是這樣。天天帶午飯來，一直帶下去。
narrator dim: Yu looked at the bowl for a while. | 余船長看著那碗飯，看了好一會兒。
Yu: That's all marriage is, isn't it? Turning up with lunch. | 成親也不過如此吧。天天帶著午飯出現。
Yun right: More or less. Some days it's dinner. | 差不多。有幾天是晚飯。
Yu: Then I can do it. I've turned up at this jetty every day for twenty years. | 那我做得到。這碼頭我天天來，來了二十年。
narrator dim: On the jetty a lantern bobbed. Lu was there, pretending to fish in the dark. | 碼頭上，一盞燈晃著。老鷺在那兒，假裝摸黑釣魚。
Yu: Look at him. No hook, no moon, no sense. | 你看他。沒鉤，沒月亮，沒腦子。
Yun: He's turned up, though. | 可他來了。

chapter 7
backdrop 2
narrator hide: On the night before the wedding the kitchen was all steam and elbows. | 喜宴前一夜，廚房蒸氣騰騰，人人互相礙手礙腳。
Yun right: The last dish is a bird baked in clay. You crack it open at the table. | 最後一道是泥烤雞。上桌才敲開。
Tao left: Why in clay? | 為什麼用泥？
Yun: Because everything good at a wedding should be a surprise. Especially the chicken. | 因為喜宴上好東西都該是驚喜。雞尤其是。
narrator dim: Lu came in at the back door, holding something very small in a very large hand. | 老鷺從後門進來，大手裡握著一樣很小的東西。
Lu right: My mother's ring. I meant to give it her twenty years ago. It's been in my pocket. | 我娘的戒指。二十年前就想給她，一直放在口袋裡。
Tao: Twenty years in your pocket? | 在口袋裡放了二十年？
Lu: I kept changing coats. I kept moving it. | 我一直換外套，一直把它搬過去。
Wen right: A good warm coat, I hope. | 但願是件好的暖外套。
Yun left: Put it in the bird. Wrapped in lotus leaf, so it comes out clean. | 放進雞裡。用荷葉包好，拿出來才乾淨。
Lu: In the chicken? | 放雞裡？
Yun: She'll crack the clay and find it. The one surprise left after twenty years. | 她一敲開泥就找到了。等了二十年，只剩這個驚喜。
Dun left: Careful with the hammer. | 錘子小心點。
Lu: Why careful? | 為什麼要小心？
Dun: Big hammer. Small ring. | 錘子大。戒指小。
narrator dim: So the ring went in the bird, the bird in the clay, and Dun hid the big hammer. | 於是戒指進了雞，雞進了泥，大墩藏起了大錘子。
Tao right: Give Wen the small one. He's never hit anything in his life. | 小錘子給文硯。他這輩子沒打中過任何東西。

chapter 8
backdrop 9 goods 16 at 642 394 scale 1.0
narrator hide: On the water at Canal: sixty-three guests, a goose in a ribbon, and one clay bird. | 運河上坐滿六十三位客人，還有紅綢鵝和泥烤雞。
Shu right: Everyone is seated exactly where I put them. Except the goose. | 每個人都坐在我排的位子上。除了那隻鵝。
Honk left: HONK HONK. | 嘎嘎！
Dun left: It's at the front. As promised. | 牠站船頭。說好的。
narrator dim: Yu stood up in her best captain's coat. Lu stood up in his best everything. | 余船長穿上最好的船長外套。老鷺全身都穿最好的。
Yu right: The bird, please. Yun says I'm to crack it myself. | 上雞吧。雲姐說要我自己敲。
Wen right: The small hammer, Captain. I have held it very carefully all evening. | 船長，小錘子。我整晚都小心捧著。
narrator dim: She cracked the clay. Out came steam, lotus leaf and a smell that woke the cat. | 她敲開泥殼，冒出熱氣、荷葉，和讓貓坐直的香味。
Yu right: There's something in the chicken. | 雞裡有東西。
Lu left: Twenty years late. Sorry. I kept changing coats. | 晚了二十年。對不起，我一直換外套。
narrator dim: She held it to the lanterns. Sixty-three guests held their breath. The goose didn't. | 她把戒指舉向燈籠。六十三位客人屏住氣，鵝沒有。
Yu: You old heron. It fits. | 你這老鷺鷥。剛剛好。
Lu: It was my mother's. She'd have said you were too good for me. | 是我娘的。她會說你配我太好了。
Yu: She'd have been right. Eat your chicken. | 她說得對。吃你的雞。
Tao left: Everybody, lunch! I mean dinner! I mean the wedding! | 大家，開飯！我是說晚飯！我是說喜宴！
Shu right: Tao, sit down. You're in seat nine. | 阿桃，坐下。你在九號座。
Tao: Who's in seat ten? | 十號座是誰？
Shu: The goose, if it ever sits. | 鵝，要是牠肯坐的話。

chapter 9
backdrop 9
narrator hide: The feast went on till the lanterns burnt low. No boat wanted to leave first. | 喜宴吃到燈籠燒盡，誰都不想當第一條離開的船。
Yu right: Tao, Wen, Dun. Yun. You cooked our wedding. What can we give you? | 阿桃、文硯、大墩、雲姐，喜宴辛苦了，送什麼好？
Tao left: Nothing! Come to lunch sometimes. | 不用！偶爾來吃午飯就好。
Lu right: Take the carp. Both of them. | 拿去那兩條鯉魚吧。
Cat right: At last. | 終於。
Lu right: To keep. In the inn's water jar. They like company. | 是拿去養，養在店裡的水缸。牠們喜歡熱鬧。
Cat right: To... keep. | 拿去……養。
narrator dim: The cat walked to the stern and looked at the river for a long time. | 貓走到船尾，望著河水，望了很久。
Wen left: Mother, you seated everyone perfectly. Nobody quarrelled. | 娘，你的座位排得完美，沒人吵架。
Shu right: Two people fell in love at table six. I'm never wrong. | 六號桌有兩個人看對了眼。我從來不會錯。
Wen: Who are they? | 是誰？
Shu: You'll find out. Wash behind your ears. | 你會知道的。洗洗耳後。
backdrop 3
narrator hide: At home the carp went into the jar by the door. The cat sat by it all night. | 回家後，鯉魚住進門邊水缸。貓在旁邊守了一整夜。
Tao left: Are you guarding them, or planning something? | 你是在守著牠們，還是在打主意？
Cat right: They are tenants. Quiet ones, who never complain. I find I like them. | 牠們是房客，不吵不鬧也不投訴。我發現我挺喜歡。
Yun right: A lifetime of cooking, and it's the first time I've seen a cat adopt a fish. | 我下了一輩子廚，頭一回看見貓收養魚。
Dun left: And Honk? | 鵝將軍呢？
Tao: Dou took him home. He wouldn't give up his ribbon. | 豆娘帶牠回去了。牠死都不肯放開綢帶。
Dun: Good. He earned it. | 好。牠應得的。
narrator hide: Far downstream, a captain and a heron were waving, from the same deck. | 遠遠的下游，船長和老鷺在同一塊甲板上揮著手。
