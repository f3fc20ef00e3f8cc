# Spring: the bathhouse town, tofu that wears a fur coat, and a scholar who reads too near the steam.
story 22

chapter 0
backdrop 6
narrator hide: At step three thousand the mountain began to steam, and the air smelled of eggs. | 到第三千級，山開始冒煙，空氣裡一股蛋味。
Tao left: Granny, something's cooking! The whole mountain's cooking! | 婆婆，有東西在煮！整座山都在煮！
Yun right: Hot springs. The water comes up boiling. In Spring they cook eggs in the street. | 是溫泉，水一冒出來就滾。清泉鎮在街上煮蛋。
Wen right: I have a blister on every toe. Ten blisters. I have counted them twice. | 在下每根腳趾都起了泡。十個。數了兩遍。
Dun right: I've got none. | 我一個也沒有。
Wen: You carried me up the last two hundred steps, Dun. | 大墩，最後兩百級是你揹在下的。
Dun: And the books. | 還有書。
backdrop goods 22
narrator: Spring was one street of bathhouses, and everyone in it was wet, pink and half asleep. | 清泉鎮整條街是澡堂，人人濕漉漉、紅通通、想睡。
Tao: Hello? Is anybody cooking? | 有人嗎？有人在做飯嗎？
narrator dim: In the nearest pool sat a small woman in glasses, with a towel on her head. | 最近的池裡坐著個戴眼鏡的婦人，頭頂一條毛巾。
Ma right: Tongue out. ...Hm. Blisters, books, and not enough lunch. Next. | 舌頭伸出來。……嗯。水泡、書多、飯少。下一位。
Tao: Doctor Ma! What are you doing up a mountain? | 麻大夫！你怎麼在山上？
Ma: Taking the waters. Once every twenty years, whether I need it or not. | 泡溫泉。每二十年一次，需不需要都泡。
Yun left: Ma. You look boiled. | 老麻。你看起來像煮熟了。
Ma: You look like you climbed three thousand steps at your age. Sit down. | 你看起來像這把年紀爬了三千級。坐下。
Yun: I'll sit when there's something worth sitting for. | 有值得坐的事，我才坐。

chapter 1
backdrop 2
narrator: The bathhouse kitchen was empty. The cook's apron hung on a nail, bone dry. | 澡堂廚房空蕩蕩，廚子的圍裙掛在釘上，乾透了。
Ma right: He went for a soak at the start of spring. He's still soaking. He's very clean. | 他開春去泡澡，泡到現在。乾淨得很。
Tao left: Since spring? Then who feeds the bathers? | 從開春？那誰餵泡澡的人？
Ma: Nobody. They're too relaxed to complain. It's a medical marvel. | 沒人。他們鬆到懶得抱怨。醫學奇蹟。
Tao: Then I will! What does Spring eat? | 那我來！清泉吃什麼？
Ma: Tofu in a fur coat. Fried potato slices. And whatever is in that pot with the lid. | 穿毛外套的豆腐、炸洋芋片，還有蓋鍋裡那個。
Wen right: Tofu... in a coat. Bai said so. I took it for a figure of speech. | 豆腐……穿外套。白叔說過，在下以為是比喻。
narrator dim: Ma opened a wooden box. Inside, rows of tofu blocks had grown soft white fur. | 麻大夫打開木盒，一排排豆腐長滿白白的軟毛。
Wen: It is not a figure of speech. | 不是比喻。
Dun right: It's furry. | 有毛。
Ma: It's meant to be. Days in the box, then the pan, and it's the best thing on the mountain. | 本來就該有。在盒裡養幾天再下鍋，山上最好吃。
Tao: Potatoes, though. Potatoes I know! | 洋芋我倒是懂！
Ma: One batch out of the fryer fills every empty plate. Then a topping or two, then a sauce. | 炸一鍋，空盤一次裝滿。加一兩樣料，再淋醬。
Tao: And the pot with the lid? | 那蓋鍋呢？
Ma: Two simmers, started from the table. I don't know what's in it. I never ask a pot. | 從桌上開火，煮兩回。裡頭是什麼我不問。
Yun left: Sensible. A pot never tells the truth until the lid's off. | 有道理。蓋子沒掀，鍋不說實話。

chapter 2
backdrop 2
narrator: Tao fried the furry tofu in a flat pan, and the fur turned gold and crisp. | 阿桃把長毛的豆腐下平底鍋煎，毛煎得金黃酥脆。
Tao left: Into the bowl! Bean paste? Scallions? Chilli sauce? All three? | 進碗！豆瓣醬？蔥花？辣椒醬？三樣都要？
Ma right: Ask them. | 問他們。
narrator dim: In the pools, the bathers each opened one eye, sniffed, and opened the other. | 泡澡客各睜開一隻眼，嗅了嗅，又睜開另一隻。
Wen right: Tao, they are waking up. All of them. It is like spring in a field of frogs. | 阿桃，他們醒了，全醒了。像春天田裡的青蛙。
narrator dim: A dripping man climbed out of a pool in a towel, and held out a bowl. | 一個濕淋淋的漢子裹著毛巾爬出池子，遞來一只碗。
Tao: Chilli? Scallions? | 要辣？要蔥？
narrator dim: "Everything," he said, "and then I'll go back in." | 他說：「全要。吃完我再回去泡。」
Dun right: He's dripping on the floor. | 他在滴水。
Wen: Dun, they are all dripping on the floor. I have given up. | 大墩，他們全在滴水。在下放棄了。
Yun left: Give me a bowl. | 給我一碗。
Tao: Granny, you can't... I mean, you can't taste it. | 婆婆，你不能……我是說，你嚐不出來。
Yun: I can hear it. Listen. | 我聽得到。你聽。
narrator dim: Granny bit into the golden tofu. It crunched like the first step on fresh snow. | 婆婆咬下金黃的豆腐，喀嚓一聲，像踩上新雪。
Yun: That's fried right. A crisp coat, and soft inside. Like me. | 煎得好。外皮脆，裡頭軟。跟我一樣。
Ma: A crisp coat, anyway. | 外皮脆倒是真的。

chapter 3
backdrop 2
narrator: Then the potatoes. One batch out of the fryer filled every empty plate there was. | 接著是洋芋。炸好一鍋，所有空盤一次裝滿。
Tao left: Dun! Plates! All of them! | 大墩！盤子！全拿來！
Dun right: All? | 全部？
Tao: Every empty plate! | 每個空盤！
narrator dim: Dun set out every plate in the kitchen, then the bowls, then a hat. | 大墩擺出所有盤子，接著是碗，接著是一頂帽子。
narrator dim: Tao tipped the fryer. Hot potato slices rained down, and filled them all. | 阿桃一倒炸鍋，熱騰騰的洋芋片落下，全裝滿了。
Wen right: Dun, whose hat is that? | 大墩，那是誰的帽子？
Dun: It was empty. | 它是空的。
Wen: It was mine. My second-best hat. I have no best hat any more. | 是在下的，第二好的帽子。最好的那頂已經賣了。
Tao: Sorry, Wen! A topping? A sauce? You can have the sauce. | 對不起，文硯！加料嗎？淋醬嗎？給你淋醬。
Wen: ...The sweet one, then. If my hat must be eaten, let it be sweet. | ……那淋甜醬吧。帽子既然要被吃，就吃甜的。
Ma right: Nobody eats the hat. | 沒人吃帽子。
Ma: Though after a month in the bath, they might try. | 不過泡了一個月的澡，他們真會試試。
narrator dim: By evening every plate came back clean, and so did the hat. | 到傍晚，每個盤子都吃得乾乾淨淨，帽子也是。
Dun: I'll wash it. | 我來洗。
Wen: Please don't. It has never been so clean. | 千萬別。它從沒這麼乾淨過。

chapter 4
backdrop goods 22
narrator: In the evening Wen sat on the edge of a pool with his feet in, and a book on his knees. | 傍晚文硯坐在池邊泡腳，膝上攤著一本書。
Ma right: Scholar. Tongue out. | 書生，舌頭伸出來。
Wen left: Doctor, you once told me to read less. | 大夫，您以前叫在下少讀點書。
Ma: And you didn't. I can see it on your tongue. You've been reading on the stairs. | 你沒聽。舌頭上看得出來，你在台階上讀書。
Wen: Three thousand steps, a line to a step. I am sitting the examination this winter. | 三千級，一級一句。在下今冬要赴考。
Ma: Again? | 又考？
Wen: For the fifth time. | 第五次。
Ma: Then my advice is the same. Read less, sleep more, and eat what the girl gives you. | 那我還是那句：少讀，多睡，阿桃給什麼就吃。
Tao right: Did you hear that, Wen? Doctor's orders! Lunch! | 聽到沒，文硯？大夫囑咐！吃午飯！
Wen: Doctor, if I read less, I shall fail. | 大夫，在下少讀，就會落榜。
Ma: You failed four times reading more. Try it the other way. It's only fair. | 你多讀，落了四次。換個法子，才公平。
Wen: That is... annoyingly good logic. | 這……道理好得讓人生氣。
Dun right: She's a doctor. | 她是大夫。
Ma: And put that book down before it goes in the water. Paper hates steam. | 書放下，別掉進水裡。紙最怕蒸氣。
Wen: One more page. | 再一頁。
narrator dim: The steam rose round him, thick and warm, and he read one more page, and then another. | 蒸氣暖暖地在他身邊升起，他讀了一頁，又一頁。

chapter 5
backdrop 3
narrator: That night a cold wind came down off the summit, and the kitchen went chill. | 那晚山頂吹下一陣冷風，廚房冷了下來。
Ma right: The tofu box. If it gets cold tonight, no fur, and no tofu for a week. | 豆腐盒。今晚一受涼，就不長毛，一週沒豆腐。
Tao left: We need a blanket. Dun, where are the blankets? | 要條毯子。大墩，毯子呢？
Dun right: In the baths. Everyone's wearing one. | 在澡堂，大家都裹著。
narrator dim: Tao looked at the box. Then she looked at the coat she had carried all the way from River. | 阿桃看看木盒，又看看她從臨江一路帶來的外套。
Tao: ...Well, it's only tofu. | ……只是豆腐嘛。
narrator dim: She took off her coat and wrapped the box in it, as snug as a baby. | 她脫下外套，把木盒裹得像包嬰兒一樣緊。
Yun right: Tao. What did I say about a good warm coat? | 阿桃，好的暖外套，我怎麼說的？
Tao: Not without one! Well, now the tofu isn't without one. | 「除非一件好的暖外套」！現在豆腐有了。
Yun: And you? | 那你呢？
Tao: I'll stand by the stove. I'm always by the stove. | 我站灶邊。我本來就老站在灶邊。
narrator dim: Granny took off her own scarf, and put it round Tao's neck without a word. | 婆婆解下自己的圍巾，一聲不吭繞在阿桃脖子上。
Yun: Don't say anything. | 什麼都別說。
Tao: ...Thank you, Granny. | ……謝謝婆婆。
Yun: I said, don't say anything. | 我說了，什麼都別說。
Dun: ...I didn't say anything. | ……我什麼都沒說。

chapter 6
backdrop goods 22
narrator: At dawn Dun found Wen asleep by the pool, with all his books open round him in the steam. | 天亮時大墩發現文硯睡在池邊，書全攤在蒸氣裡。
Dun left: Wen. Wake up. | 文硯。醒醒。
Wen right: I was reading... one more page... | 在下在讀……再一頁……
narrator dim: Wen picked up a book. The pages were soft and warped, and the ink had run off them. | 文硯拿起一本書，紙頁軟塌變形，墨全化開了。
Wen: No. | 不。
narrator dim: He picked up another, and another. The Classics were blank. So were the Commentaries. | 他拿起一本又一本。四書白了，註疏也白了。
Wen: Every book. Every single one. Everything I bought at Jade. | 每一本。每一本都是。在碧玉鎮買的全部。
Tao right: Wen! What's wrong? ...Oh. Oh, Wen. | 文硯！怎麼了？……哎呀，文硯。
Wen: The steam has eaten the examination. | 蒸氣把科考吃掉了。
Ma right: I did tell you. Paper hates steam. | 我說過了。紙最怕蒸氣。
Wen: Doctor, that is the least helpful thing anyone has ever said to me. | 大夫，這是在下聽過最沒用的一句話。
Ma: The second least. The first was "read more". Somebody said it to you four times. | 第二沒用。最沒用的是「多讀點」，有人說了四次。
Yun left: Wen. Come and eat something. | 文硯，過來吃點東西。
Wen: Madam, I have no books. There is no point in eating. | 老夫人，在下沒有書了。吃飯也沒意思了。
Tao: No point in eating? Wen! Now I'm frightened. | 吃飯沒意思？文硯！這下我真怕了。
Dun: Me too. | 我也是。

chapter 7
backdrop 2
narrator: Tao sat Wen down with a bowl of tofu, and Dun sat on his other side, so he couldn't leave. | 阿桃按文硯坐下吃豆腐，大墩坐另一邊，不讓他走。
Tao left: Eat. And while you eat, I'll ask you questions. | 吃。你吃，我來問。
Wen right: You can't. There is nothing to ask from. The books are blank. | 沒法問。沒東西可問，書都白了。
Dun right: Blank's fine. | 白的也行。
narrator dim: Dun held up a blank page, very seriously, as if he were reading it. | 大墩一本正經地舉起一張白紙，像在讀它。
Dun: "The Master said..." What? | 「子曰……」什麼？
Wen: "...when three walk together, one of them will be my teacher." | 「……三人行，必有我師焉。」
Dun: Good. Next page. | 好。下一頁。
Wen: "The gentleman, when he eats, does not seek to be full." | 「君子食無求飽。」
Tao: We don't agree with that one. Next! | 這句我們不同意。下一頁！
narrator dim: Dun turned blank page after blank page, and Wen said every one, to the end of the book. | 大墩一頁頁翻著白紙，文硯一頁頁背，背到最後。
Wen: ...I know it. I know all of it. | ……在下會。全都會。
Yun left: Of course you do. You read it up three thousand steps. | 當然會。你讀著它爬了三千級。
Wen: I have carried those books all this way, and they were in here all along. | 一路搬著這些書，原來它們早就在在下心裡。
Dun: I carried them. | 是我搬的。
Wen: You did, Dun. You can put them down now. | 是你搬的，大墩。現在可以放下了。

chapter 8
backdrop goods 22
narrator: At noon Tao set the lidded pot going from the table: one simmer, then the second. | 中午阿桃在桌上給蓋鍋開火：煮一回，再煮第二回。
Tao left: While it simmers, Granny, you're going in the water. Doctor's orders. | 趁它在煮，婆婆，你去泡一泡。大夫囑咐的。
Yun right: I've no time to sit in a puddle. | 我沒空坐在水坑裡。
Ma right: You've nothing but time. It takes two simmers. In. | 你就是時間多。鍋要煮兩回。下去。
narrator dim: Granny grumbled, took off her shoes, and lowered herself into the hot water. | 婆婆嘀咕著脫了鞋，慢慢坐進熱水裡。
Yun: ...Oh. | ……哎。
Ma: Three thousand steps, at your age. Your knees must be singing. | 這把年紀爬三千級，你的膝蓋一定在唱歌。
Yun: They sing every morning. I don't listen. | 它們每天早上都唱。我不聽。
Ma: Listen today. | 今天聽一聽。
narrator dim: Granny shut her eyes. The steam rose round her, and for a while nobody spoke. | 婆婆閉上眼。蒸氣在她四周升起，好一陣沒人說話。
Yun: Ma. Will I make it to the capital? | 老麻。我撐得到京城嗎？
Ma: You'll make it to the capital and back, and scold everyone on the way. | 你撐得到京城，也撐得回來，一路把人罵個遍。
Yun: Good. I'd hate to miss the scolding. | 很好。少罵一個我都不甘心。
narrator dim: In the kitchen the lid rattled. The second simmer was done. | 廚房裡鍋蓋噹噹響，第二回煮好了。
Tao: Plates in the rack! A portion each! Granny, there's one for you! | 盤子上架！一人一份！婆婆，有你一份！
Yun: Bring it here. I'm not getting out. | 端過來。我不起來了。

chapter 9
backdrop 2
narrator: Next morning Tao unwrapped the tofu box. Every block wore a fine white coat of fur. | 隔天早上阿桃解開木盒，每塊豆腐都長了一身白毛。
Tao left: It worked! Look, Granny! | 成功了！婆婆你看！
narrator dim: So, it turned out, did the inside of Tao's coat. | 結果阿桃外套的內裡，也長了一層。
Tao: ...Oh no. | ……糟了。
Yun right: Well. Now you've got a good warm coat. | 好嘛。這下你有件好的暖外套了。
Tao: Granny, it's still growing! | 婆婆，它還在長！
Ma right: It'll stop in a few days. Fry it if you get hungry. | 過幾天就不長了。餓了可以煎來吃。
Wen right: I shall write and tell my mother that Tao owns a fur coat. She will be very impressed. | 在下要寫信告訴家母，阿桃有毛外套了。她準佩服。
narrator dim: Just then a very pink man came in, dripping, and took the apron off its nail. | 一個紅通通的漢子滴著水進來，取下釘上的圍裙。
narrator dim: It was the cook. "I smelled lunch," he said, "so I thought I'd better get out." | 是廚子。他說：「聞到午飯香，想想該起來了。」
Tao: You've been in since spring! | 你從開春泡到現在！
Ma: He's the cleanest man on the mountain, and now he'll feed them. Go on, you lot. | 他是山上最乾淨的人，這下有人做飯了。你們走吧。
Yun: You're not coming? | 你不一起來？
Ma: Every twenty years, I said. I've done three days. | 我說了二十年一次，才泡了三天。
Dun left: Summit? | 上山頂？
narrator hide: Up they went toward the summit, Tao in her furry coat, Dun still carrying the blank books. | 大家往山頂去。阿桃穿著毛外套，大墩還抱著白書。
