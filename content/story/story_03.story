# Canal: Wen's mother believes that he is the magistrate.
story 3

chapter 0
backdrop 9
narrator: Canal was all white walls and green water. Wen entered it under a basket. | 運河坊盡是白牆綠水。文硯頂著個籮筐進了城。
Tao left: Are you going to tell us, or shall we just lead you about? | 你要自己說，還是讓我們牽著你走？
Wen right: There is a small error in my letters home. | 在下的家書裡，有個小小的筆誤。
Tao: How small? | 多小？
Wen: After the fourth examination I wrote, "I have not passed." And a blot fell. | 第四次落榜後，我寫「兒未中」，卻滴了一滴墨。
Dun left: On the "not". | 滴在「未」上。
Wen: Mother was so happy. I meant to correct it. Instead I was promoted. | 母親高興極了。我本想更正，結果反倒升了官。
Tao: To what? | 升成什麼？
Wen: Magistrate. Of a town I picked because she would never go there. | 縣太爺。我挑了個她絕不會去的地方。
Tao: This town. | 就是這裡。
Wen: She has come every spring since, for the tea. I have always been out on a case. | 結果她每年春天都來喝茶，我每次都「出門辦案」。
backdrop 1
narrator: The teahouse needed a cook. On its top shelf stood a blue bowl, with a label. | 茶館缺個廚子。架子頂上有只藍碗，貼著字條。
Tao: "Reserved for Madam Shu, who is the only one fit to judge." Who's Madam Shu? | 「留給舒夫人，唯她有資格品評。」舒夫人是誰？
narrator: A faint moan came from the basket. | 籮筐裡傳出一聲微弱的呻吟。
Dun right: His mum. | 他娘。
Tao: When does she get here? | 她什麼時候到？
Wen: Thursday. Leave me. I shall live in here now. | 初四。別管我。在下從此住在筐裡了。
narrator: They gave him until supper, and then needed the basket. | 他們讓他躲到晚飯，然後籮筐要拿去用了。

chapter 1
backdrop 1
narrator: By Wednesday, the teahouse looked a little like a court of law. | 到了初三，茶館看起來有點像衙門了。
Tao left: I still say you should tell her. | 我還是覺得你該跟她說。
Wen right: I shall! After a short, successful visit. How is the hat? | 會說的！等她這趟圓滿結束。官帽如何？
Tao: It's a steamer with two spoons in it. | 像一個蒸籠插了兩根湯匙。
Wen: From a distance? | 遠看呢？
Tao: A smaller steamer. | 小一點的蒸籠。
Wen: Dun, you are my constable. When I enter, you strike the floor and cry "Order!" | 大墩，你當衙役。我一進門，你就頓棍喊「來人」！
Dun left: Order. | 來人。
narrator: Six customers asked for noodles. | 果然來了六位客人，要吃麵。
Wen: We shall leave that out. Tao, you are my private chef. | 這句就免了。阿桃，你當我的私廚。
Tao: And why has your court got tables? | 那你的公堂為什麼擺著飯桌？
Wen: It is a reform. Nobody should be sentenced on an empty stomach. | 這是新政。不該讓人餓著肚子聽判。
Tao: That's actually a good idea. | 這主意其實不錯。
Dun right: She fierce? | 她兇嗎？
Wen left: Worse. She sewed by one candle for sixteen years to buy my books. | 更糟。她就著一根蠟燭做了十六年針線，給我買書。
Tao right: Oh, Wen. | 唉，文硯。
Wen: She never once said it was hard. One cannot fight a thing like that. | 她從沒說過一句苦。這種事，怎麼鬥得過。
narrator: Dun straightened the spoons for him. | 大墩替他把湯匙扶正了。

chapter 2
backdrop 9
narrator: Madam Shu stepped off the boat, and the boat seemed to stand up straighter. | 舒夫人一下船，那條船好像都站直了些。
Shu right: So. You are in, for once. | 哼，難得你在。
Wen left: Mother! Crime has been slack. | 母親！近來案子少。
Shu: You are thinner. No, fatter. Someone has been feeding you properly. | 你瘦了。不，胖了。有人把你餵得很好。
backdrop 1
Shu: This is your court? It smells of shrimp. | 這就是你的公堂？一股蝦味。
Wen: That is an exhibit. | 那是證物。
Shu: And why does that man want his bill? | 那人怎麼喊著要結帳？
Wen: His bill of indictment! Constable, take him away! | 是要結案！衙役，帶下去！
Dun right: Come again soon. | 歡迎再來。
Shu left: What a civil constable. And you are the cook? | 好客氣的衙役。你是廚子？
Tao right: Tao, madam. I think you knew my granny. | 夫人，我叫阿桃。您應該認識我婆婆。
Shu: Yun. We have disagreed about tea for forty years. I miss it. | 阿雲。我們為了茶吵了四十年。真懷念。
Tao: She left a bowl... | 她留了一只碗……
Shu: Which I shall hand over when I am served one honest cup. Her words. | 等我喝到一杯老實的茶，才交出來。她說的。
Tao: I'll put the kettle on! | 我去燒水！
Shu: There is no hurry. I am staying a month. | 不急。我要住一個月。
Wen right: A month! What joy. | 一個月！真是喜事。
narrator: His hat had begun, very gently, to steam. | 他的官帽開始輕輕地冒氣了。

chapter 3
backdrop 2
narrator: Madam Shu came into the kitchen without appearing to use the door. | 舒夫人進了廚房，好像沒用到門。
Shu right: Oil-splashed noodles. Show me. | 油潑麵。做給我看。
Tao left: Chilli, garlic, spring onion. Then the oil... | 辣椒、蒜、蔥花。然後潑油……
Shu: Not yet. It is only warm. You are afraid of the noise. | 還不行。油才溫。你怕那聲響。
Tao: It does go off rather. | 它的確響得厲害。
Shu: Pour it timidly and you have greasy noodles for ever. Wait. Now. All at once. | 潑得畏縮，麵就一輩子油膩。等。好，一口氣！
narrator: The bowl roared. The whole kitchen smelled awake. | 碗裡轟的一響，滿廚房的香都醒了。
Shu: One bad moment, and then everything tastes of what it is. | 難受一下，之後每樣東西就是它本來的味道。
Tao: Are we still talking about noodles? | 我們還在說麵嗎？
Shu: What else? Tell me, is my son a good magistrate? | 不然呢？告訴我，我兒子是個好官嗎？
Tao aside: Oh, help. I can't lie. My ears go red. | 糟了。我不會說謊，一說耳朵就紅。
Tao: He's never cheated anyone of a coin. He remembers everybody's name. | 他從沒騙過誰一文錢。每個人的名字他都記得。
Shu: Go on. | 說下去。
Tao: And when we had nothing, he said he'd already eaten. He hadn't. | 我們沒飯吃的時候，他說他吃過了。其實沒有。
Shu: No. He used to tell me that, too. | 是啊。他以前也這樣跟我說。
narrator: She polished her spectacles for some time. | 她擦了好一陣子眼鏡。
Shu: The garlic is strong here. | 這裡的蒜很嗆。
Tao: Uncle Hong uses chilli for that. | 洪叔這種時候都怪辣椒。
Shu: I am sure I do not know what you mean. | 我可聽不懂你在說什麼。

chapter 4
backdrop 1
narrator: Then the worst happened. Somebody wanted justice. | 接著，最糟的事發生了：有人要伸冤。
Jin right: Is this the court? I have been robbed! I paid for six shrimp and got five! | 這是衙門嗎？我被搶了！付六隻蝦的錢，只有五隻！
Wen left: The court is closed for... lunch. | 本堂暫停……用午膳。
Shu right: Nonsense. I have always wanted to watch. | 胡說。我一直想看看升堂。
Jin left: One moment. Don't I know you? You're the book... | 慢著。我是不是見過你？你是那個帳……
Dun right: ORDER. | 肅靜！
Wen: The plaintiff will count the tails on his plate. | 原告，數數你盤裡的蝦尾。
Jin right: Five! Ha! | 五條！哈！
Wen: Crystal shrimp are served with vinegar. Why is there vinegar on your left sleeve? | 水晶蝦仁配醋吃。你左袖上怎麼有醋？
Jin: It is the fashion. | 這是時興的。
Wen: Constable, shake the fashion. | 衙役，把時興抖一抖。
narrator: One shrimp fell out, wrapped in a note marked "For analysis". | 抖出一隻蝦，用紙包著，上寫「帶回細究」。
Wen: You are fined one pot of tea for the whole room. | 罰你請全堂的人喝一壺茶。
Jin: It's a fair cop. Good heavens, you're better than the real one! | 我認罰。天哪，你比真的還像樣！
Shu left: The real what? | 真的什麼？
Wen right: Shrimp! Court is adjourned! | 蝦！退堂！

chapter 5
backdrop 9
narrator: Tao and Dun sat on the steps, waiting for the jelly to set. | 阿桃和大墩坐在台階上，等石花膏凝固。
Tao left: It's made of seaweed. You boil it for hours, and it ends up clear as glass. | 這是海草做的。熬上好久，就清得像玻璃。
Dun right: Like Wen. | 像文硯。
Tao: Wobbly? | 軟趴趴的？
Dun: See right through him. | 一眼看穿。
narrator: A boat drew up, bearing an invitation with a large red seal. | 一條船靠了岸，送來一封蓋著大紅印的請帖。
Wen left: I am undone. The real magistrate has heard of the shrimp case. | 完了。真的縣太爺聽說了蝦案。
Tao right: Are you arrested? | 你要被抓了？
Wen: Worse. He is impressed. He wants me for his deputy. | 更糟。他很賞識，要我當他的副手。
Tao: But that's wonderful! It would nearly be true! | 那太好了！這下差不多成真了！
Wen: A desk. A real hat. Mother need never know. | 一張書案，一頂真官帽。母親永遠不必知道。
Dun: You'd stay here. | 你會留在這裡。
Wen: Naturally. You would find another bookkeeper. They are quite common. | 自然。你們再找個帳房就是，多得很。
Tao: Yes. Of course. We'd be so pleased for you. | 對。當然。我們替你高興。
Wen: Your ears have gone red. | 你的耳朵紅了。
Tao: It's the sunset. Eat your jelly. | 是夕陽照的。吃你的石花膏。
narrator: It was the middle of the morning. | 那時是上午。

chapter 6
backdrop 1
narrator: Wen had the brush in his hand to accept, when the dust arrived. | 文硯正提筆要應下，一團塵土到了。
Lark right: Madam Shu? Express! Only four years! | 舒夫人？急件！才四年！
Shu left: That is my son's writing. | 這是我兒子的字。
Wen right aside: Four years? But the only letter I ever lost was... the correction. | 四年？我唯一寄丟的信是……那封更正。
Wen: Mother, do not read that, it will be stale. | 母親，別看，那已經放舊了。
Shu: "There was a blot. I failed. I am so sorry about the candles." | 「滴了墨。兒落榜了。對不起那些蠟燭。」
narrator: It was so quiet that they could hear the jelly. | 四下靜得，連石花膏的聲音都聽得見。
Lark: Good news, I hope! Any reply? | 希望是好消息！要回信嗎？
Dun left: Come and see the kitchen. | 來看看廚房。
Wen: I did send it. And when you never answered, I thought you could not bear it. | 我寄過的。您一直沒回，我以為您受不了。
Shu: So you took it back, and became a magistrate. | 所以你就收回那封信，當了縣太爺。
Wen: It seemed the least I could do. | 這似乎是我起碼能做的。
Shu: Take that steamer off your head. | 把頭上那個蒸籠拿下來。
Wen: Yes, Mother. | 是，母親。
narrator: She folded the letter small, and went out to look at the water. | 她把信折得小小的，出去看水了。

chapter 7
backdrop 2
narrator: Wen was found in the pantry, putting the beans in alphabetical order. | 有人在儲藏室找到文硯，他正把豆子按筆畫排好。
Wen left: I shall take the deputy's post. Then at least I can bring her something. | 在下要接副手的差事。至少能給她帶點什麼。
Tao right: Do you want it? | 你想要嗎？
Wen: What has that to do with anything? | 這有什麼相干？
Tao: Your mother told me something about oil. You can't pour it timidly. | 你娘教過我潑油。不能畏畏縮縮地潑。
Wen: I have been pouring it a drop at a time for four years. | 我一滴一滴地潑了四年。
Tao: So what's the rest? All at once. | 那剩下的呢？一口氣潑出來。
Wen: I hated the examinations! I was sick before every one! | 我恨科舉！每次考前我都吐！
Tao: More! | 再來！
Wen: I like knowing who wants chilli! I like it when the till comes out right! | 我喜歡記得誰要加辣！喜歡帳目剛好對上！
Dun right: More. | 再來。
Wen: I am a bookkeeper in a travelling noodle concern and I have never been so happy! | 我是流動麵攤的帳房，這輩子從沒這麼快活！
narrator: A little flour drifted down from the rafters. | 一點麵粉從屋樑上飄了下來。
Wen: Good gracious. Everything tastes of what it is. | 天哪。每樣東西都是它本來的味道。
Tao: Now go and say it to her. And take this tray. | 現在去跟她說。順便端上這個托盤。
Wen: But you are the cook. The honest cup... | 可你才是廚子。那杯老實的茶……
Tao: I don't think it was ever meant to come from me. | 我想，那杯茶本來就不該由我端。

chapter 8
backdrop 9
narrator hide: He made the tea himself. It was stewed, and there was a twig in it. | 他親手泡了茶。泡得太濃，還漂著一根小枝。
Wen left: Mother, I keep the accounts for my friends. I am good at it. I mean to go on. | 母親，我替朋友管帳。我管得好，也想一直管下去。
Shu right: This is the worst tea I have ever had. | 這是我喝過最難喝的茶。
Wen: Yes, Mother. | 是，母親。
Shu: Pour me another. I have known since the first spring. | 再給我倒一杯。頭一年春天我就知道了。
Wen: You knew? | 您知道？
Shu: The magistrate here is sixty, and has one leg. We play chess. | 這裡的縣太爺六十歲，一條腿。我們下棋。
Wen: Then why did you keep coming? | 那您為什麼年年都來？
Shu: In case you were ever in. | 萬一哪次你在呢。
narrator: Wen took off his spectacles, since they had stopped working. | 文硯摘下眼鏡，反正它已經不管用了。
Wen: But all those candles. All that sewing. | 可是那些蠟燭，那些針線……
Shu: I bought you books because you liked them, you goose. | 給你買書，是因為你喜歡。你這呆鵝。
Dun left aside: Where? | 哪裡有鵝？
Shu: I did not want a magistrate. I wanted a letter with you in it. | 我不要縣太爺。我要一封有你在裡面的信。
Wen: They will be very dull. Mostly the price of onions. | 會很無聊的。大多是洋蔥的價錢。
Shu: I have a great interest in onions. | 我對洋蔥很有興趣。
narrator: They finished the pot, twig and all. | 他們喝完了那一壺，連小枝一起。

chapter 9
backdrop 1
narrator hide: The deputy's hat went back to the court, with thanks and a box of shrimp. | 副手的官帽送回了衙門，附上謝帖和一盒蝦。
Shu right: One honest cup. Constable, the top shelf, if you please. | 一杯老實的茶。衙役，麻煩拿架子頂上那只。
Tao left: Madam Shu, how was Granny when you saw her? | 舒夫人，您見到婆婆時，她好嗎？
Shu: I gave her my cheapest leaves by mistake. She said they were excellent. | 我錯給了她最便宜的茶葉，她卻說好極了。
Tao: She was being polite. | 她是客氣吧。
Shu: Yun? Never in her life. It has worried me ever since. | 阿雲？她這輩子沒客氣過。我一直放心不下。
backdrop goods 3
narrator: Dun lifted the bowl down, and blew off the dust. | 大墩把碗拿下來，吹掉了灰。
backdrop 9
Wen left: "Follow." | 「跟著」。
Tao right: "Tao, do not follow..." | 「阿桃，千萬別跟著……」
Wen: It need not mean anything. Do not follow fashion. Do not follow recipes. | 未必有什麼意思。千萬別跟著流行，別跟著食譜。
Tao: Yes. She's always saying that. Where next? | 對，她常這麼說。下一站去哪？
Shu left: Bridge. Go carefully, I hear that they have trouble with a bird. | 石橋店。小心點，聽說那裡有隻鳥很難纏。
Dun right: What kind? | 什麼鳥？
Tao left: Probably a sparrow. Come on. | 大概是麻雀吧。走吧。
backdrop goods 4
narrator: That night Wen wrote home. "Dear Mother. Onions are two coins. I am well." | 那晚文硯寫了家書：「母親：洋蔥兩文。兒安好。」
narrator: A blot fell on it, and he copied the whole thing out again. | 信上滴了一滴墨，他又從頭抄了一遍。
narrator: Then he gave it to a carter with a slow, reliable ox. | 然後交給一個趕車的，那頭牛慢，但靠得住。
