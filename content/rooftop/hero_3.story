# Ruyi's story: the Market's fortune-teller comes up to the inn the day before the street's lunch on the roof.
hero 3

stage 0
backdrop 6
narrator hide: A woman in a robe of stars came up the hill road, ringing a little bell. | 一個穿星星袍的女子搖著鈴，走上山路。
backdrop 1
Ruyi right alone: Good day, good inn! Fortunes told, fates mended, weather foretold. Mostly. | 好日子，好客棧！算命、改運、報天氣。大致上。
Tao left: Weather? Perfect. We're giving the whole street lunch on the roof tomorrow. | 報天氣？正好。明天我們在屋頂請整條街吃飯。
Ruyi right: Tomorrow? Oh dear. Oh dear, oh dear. | 明天？哎呀。哎呀呀。
Wen left: That is three "oh dears". Is that a measure of your trade? | 三聲哎呀。這是你們這行的單位嗎？
Ruyi right: A crow crossed my path this morning. Twice. The second time it looked back. | 今早有隻烏鴉從我面前飛過兩次，第二次還回頭。
Dun left: Crows do that. | 烏鴉都這樣。
Ruyi right: And your cat sneezed as I came in. To the left. A sneeze to the left means a storm. | 剛才你們的貓往左打噴嚏。往左，是要起風暴。
Cat right alone: I sneezed at your perfume, madam. There is a great deal of it. | 我是被妳的香粉嗆到的。份量很足。
Ruyi right alone: A cat that answers back. That is also an omen. | 貓還會回嘴。這也是兆頭。
Tao left: Of what? | 什麼兆頭？
Ruyi right: Of a cat that answers back. Come outside: the sky never lies, though it teases me. | 貓會回嘴的兆頭。出來吧，天不說謊，只愛捉弄我。
backdrop 6
narrator: On the hill behind the inn, everyone looked up. The sky was blue from end to end. | 大家到後山抬頭一看，天藍得一絲雲也沒有。
Ruyi right: I see... a cloud. | 我看到……一朵雲。
Wen left: Where? I see only blue. | 在哪？我只看到一片藍。
Ruyi right: It is on its way. Clouds are shy; they always arrive after the forecast. | 它在路上了。雲很害羞，總等預報說完才來。
Tao left: How often are you right about the weather, Ruyi? | 如意，妳報天氣準不準？
Ruyi right: I have foretold rain every day for a year. By now the odds are wonderful. | 我天天說要下雨，說了一整年，快輪到我說中了。
Dun left: It rained twice. | 下過兩次。
Ruyi right: Twice! You see? A gift. | 兩次！看吧？我有天分。
Wen left: A stopped water clock is right twice a day as well. | 停了的漏壺，一天也會準兩次。
Ruyi right: Then the water clock and I are colleagues. Now, about your lunch. | 那我跟漏壺是同行。好，說回你們的午飯。
Ruyi right: My almanac says tomorrow is unlucky. The sky says nothing. My nose says rain. | 黃曆說明天不吉，天不說話，我的鼻子說會下雨。
Tao left: Forty bowls of beans are already soaking. Beans don't wait. | 四十碗豆子都泡下去了，豆子可不等人。
Ruyi right: Then pick a day from my almanac, a properly lucky one... | 那就從黃曆挑一個真正的好日子……
Ruyi right: ...or trust my nose, and get ready for rain. | ……不然就信我的鼻子，準備迎雨。
Tao left: The almanac or the nose. Now that's a hard one. | 黃曆還是鼻子，這可難選了。
A: Pick a lucky day | 挑個好日子
B: Ready for rain | 準備迎雨
reply A
Ruyi right: A wise choice. The almanac has never been wrong. Only misread. | 明智。黃曆從沒錯過，只是常被看錯。
Wen left: May I read it? I am quite good at reading. | 我能看看嗎？我識字還算精。
Ruyi right: Page ninety. Tomorrow: "Ill for travel, ill for weddings, ill for beans." | 第九十頁。明天：「忌出行，忌嫁娶，忌煮豆。」
Tao left: It says beans? | 連豆子都寫？
Ruyi right: It says "ill for moving earth". Beans come from the earth. I read between the lines. | 寫的是「忌動土」。豆子從土裡來，這叫言外之意。
Wen left: The day after: "Good for feasts, good for gatherings, good for opening doors." | 後天：「宜宴客，宜聚會，宜開門。」
Ruyi right: The day after tomorrow! As lucky as a day can be. | 後天！好得不能再好。
Dun left: The beans. | 豆子呢。
Tao left: One more day in the water makes them softer. Softer beans, happier guests. | 多泡一天更軟。豆子軟，客人笑。
Ruyi right: You see how luck works? It has softened the beans already. | 看吧，好運已經開始了，豆子都變軟了。
Tao left: Then lunch moves to the day after tomorrow. Stay with us, Ruyi. | 那午宴改到後天。如意，住下來吧。
Ruyi right: I shall. I foresee a bed, a bowl and a very small room. | 好。我預見一張床、一碗飯，和一間很小的房。
Wen left: That is not foresight. I told you the rooms as you came in. | 這不算預見，妳進門時我就說過了。
Ruyi right: Then I am right already! Luck is coming. The day after tomorrow, but coming. | 那我已經說中了！好運要來了，後天就來。
reply B
Ruyi right: At last, someone who trusts the nose! | 終於有人信我的鼻子了！
Tao left: Dun, fetch the big oilcloth. Wen, count the buckets. | 大墩，搬大油布。文硯，數水桶。
Wen left: Eleven buckets, four basins and the pot we don't speak of. | 十一個水桶、四個盆，還有那口不能提的鍋。
Ruyi right: Which pot is that? | 哪口鍋？
Wen left: We do not speak of it. | 說了不能提。
Dun left: It leaks. | 它漏。
Ruyi right: Perfect for rain, then. It will feel at home. | 那正適合下雨天，它會很自在。
Tao left: And lunch? Beans and rain don't mix. | 那午宴呢？豆子和雨可不合。
Ruyi right: Cook under cover, eat under the eaves. Soup tastes warmer in the rain. | 棚下煮，簷下吃。下雨天的湯比較暖。
Tao left: Now that is a fortune I like. | 這個命我愛聽。
Ruyi right: Trust me. By noon tomorrow the whole street will be under water. | 相信我，明天中午，整條街都會泡在水裡。
Dun left: Under oilcloth. | 在油布底下。
Ruyi right: Under oilcloth, and well fed. I foresee a great deal of soup. | 在油布底下，還吃得飽飽的。我看見好多湯。

stage 1
backdrop 4
narrator hide: The lucky day came. The whole street carried its own stools up to the inn. | 好日子到了。整條街的人都搬著板凳來到客棧。
Ruyi right alone: A lucky day. I can feel it in my elbows. | 好日子。我的手肘都感覺得到。
Tao left: Stools out, beans soft, and the sun is... | 板凳擺好，豆子軟了，太陽也……
Ruyi right: ...behind a cloud. A lucky cloud. | ……躲進雲裡了。一朵吉祥的雲。
Wen left: The almanac promised a good day for feasts. It said nothing about sun. | 黃曆說宜宴客，可沒說有太陽。
Yun right alone: In my day, a lucky day was a day with enough salt. | 我年輕時，鹽夠用就是好日子。
Ruyi right alone: Madam, your palm says you are never lost. | 婆婆，妳的手相說妳從不迷路。
Yun right alone: My palm says nothing. My feet have been everywhere. | 我的手什麼也沒說，是我的腳哪兒都去過。
narrator: A gust of wind took the paper lanterns down, one by one, into the bean pot. | 一陣風把紙燈籠一個個吹下來，掉進豆子鍋。
Dun left: Lanterns in the beans. | 燈籠掉進豆子裡了。
Ruyi right alone: Red lanterns in the pot! The luckiest soup in the province. | 紅燈籠下鍋！全省最吉利的一鍋湯。
Tao left: It was. Now it's paper soup. | 本來是。現在是紙湯。
Ruyi right: Fish them out. The luck has gone in; the paper can go. | 撈起來。運氣已經煮進去了，紙可以走了。
Wen left: I begin to think this day is lucky only on paper. | 我開始覺得，這一天只在紙上吉利。
Ruyi right: Then let me read it again. Either my almanac is right... | 那讓我再算一次。要嘛黃曆是對的……
Ruyi right: ...or the sky knows better, and you should look up. | ……要嘛天比較懂，你們該抬頭看看。
Tao left: Ruyi, tell us straight. What comes next? | 如意，直說吧。接下來會怎樣？
A: Believe Ruyi | 相信如意
B: Look at the sky | 抬頭看天
reply A
Tao left: We believe you. Go on. | 我們信妳。說吧。
Ruyi right: Close your eyes. I see... a guest. A guest who smells of the river. | 閉上眼。我看到……一位客人，身上有河水味。
Wen left: Everyone at Ferry smells of the river. | 渡口的人身上都有河水味。
Ruyi right: She comes before the beans are warm again, and she brings a fish. | 豆子還沒熱好她就到，還帶著一條魚。
Dun left: A fish. | 一條魚。
Ruyi right: A large one. With a face like a magistrate. | 一條大魚。長得像縣太爺。
Tao left: Dun, up the hill. If a fish is coming, I want to see it first. | 大墩，上山看看。要是有魚來，我要第一個看到。
backdrop 6
narrator: Dun climbed the hill behind the inn and shaded his eyes. | 大墩爬上後山，手搭涼棚往遠處看。
Dun right alone: Someone. On the river road. | 有人，在河邊的路上。
Tao left: A woman? With a fish? | 是女的？帶著魚？
Dun right: A captain's hat. | 戴著船長帽。
Wen left: That proves nothing. A hat is not a fish. | 這證明不了什麼。帽子又不是魚。
Dun right: And a fish. A big one. | 還有一條魚。很大。
Ruyi left: Does it look like a magistrate? | 長得像縣太爺嗎？
Dun right: Very stern. | 很嚴肅。
Ruyi left: I... was right? I was right! Somebody write this down! | 我……說中了？我說中了！快寫下來！
Wen left: I am writing. The date, the hour, the fish. | 我在寫。日期、時辰、魚。
Tao left: And the soup! Captain Yu's fish in the lucky beans. I'll fetch the big pot. | 還有湯！余船長的魚配吉祥豆，我去拿大鍋。
Ruyi left: Wait. Will it rain? ...No, don't tell me. I want to keep this one. | 等等，會下雨嗎？……別說，這次我想留著好心情。
reply B
narrator: Everyone looked up. The cloud had gone. The sky was blue, and very pleased with itself. | 大家抬頭。雲走了，天藍得很得意。
Ruyi right: Ah. The sky has changed its mind. | 啊。天改主意了。
Tao left: Then it's a sunny lunch after all! | 那就是晴天午宴啦！
Ruyi right: For now. I foresee a great storm this afternoon. Thunder, hail, perhaps a goose. | 暫時而已。午後有大風暴，雷、冰雹，也許還有鵝。
Dun left: A goose. Flying at me? | 鵝。朝我飛過來？
Ruyi right: Flung by the wind. It happens in the almanac. | 被風颳來的。黃曆上有寫過。
Dun left: I will sit inside. | 我坐裡面。
Wen left: Shall we move the stools under the eaves, then? All forty? | 那要把板凳搬到簷下嗎？四十張全部？
Ruyi right: All forty. And tie down every lantern that is not already soup. | 四十張。還沒變成湯的燈籠也要綁好。
Tao left: Everyone, stools under the eaves! Bowls in hand! | 各位，板凳搬到簷下！碗拿好！
narrator: The street carried its stools under the eaves, and waited for the storm. | 整條街把板凳搬到簷下，等著風暴。
Wen left: It is two o'clock. The storm is late. | 兩點了。風暴遲到了。
Ruyi right: Storms are like guests. The good ones keep you waiting. | 風暴跟客人一樣，好的總讓人等。
Tao left: Then we feed the guests we have while we wait. | 那等的時候，先餵飽已經來的客人。

stage 2
backdrop 2
narrator hide: The next morning came up clear and gold. Ruyi sniffed the air at the kitchen door. | 隔天早上晴朗金黃。如意在廚房門口聞了聞。
Ruyi right alone: Rain. Certainly rain. Before sundown. | 雨。一定下雨。太陽下山前。
Wen left: There is not one cloud from here to Canal. | 從這裡到運河坊，一朵雲也沒有。
Ruyi right: They are hiding behind the mountains, waiting for their cue. | 它們躲在山後，等著上場。
Tao left: The oilcloth is up and the soup is on. Cloud or no cloud, we're ready. | 油布搭好，湯也煮上了。有雲沒雲，我們都備好了。
Yun right alone: Tao. Why is there a tent over my kitchen? | 阿桃，我的廚房上面為什麼有帳篷？
Tao left: Ruyi says it will rain, Granny. | 婆婆，如意說會下雨。
Yun right: Ruyi says it will rain every day. I can hear her from the well. | 如意天天說會下雨，我在井邊都聽得到。
Ruyi right: One day the sky will agree with me, madam, and you will be glad of a tent. | 婆婆，老天總有一天會同意我，妳會慶幸有帳篷。
Yun right: I am never glad of a tent. I am sometimes glad of soup. | 我從不慶幸有帳篷。有時慶幸有湯。
backdrop 4
narrator: By noon the whole street was out, peering up at the empty sky. | 到了中午，整條街的人都盯著空蕩蕩的天。
Dun left: People want to know. Rain or not. | 大家想知道，下不下雨。
Ruyi right alone: Then I have two ideas. Both of them excellent. | 我有兩個主意，都很棒。
Tao left: "Excellent" usually costs me a sack of rice. Go on. | 「很棒」通常要花我一袋米。說吧。
A: Sell umbrellas | 賣傘
B: Lunch in the sun | 在太陽下吃飯
reply A
Ruyi right: Umbrellas! When the rain comes, everyone will want one, and I have forty. | 賣傘！雨一來人人都要，我有四十把。
Wen left: You have forty umbrellas? | 妳有四十把傘？
Ruyi right: In my cart. A fortune-teller who foretells rain must carry something. | 在我車上。天天報雨的算命仙，總得帶點東西。
Dun left: They're painted. | 上面有畫。
Ruyi right: Plum blossom, cranes, and one very unlucky tiger. | 梅花、仙鶴，還有一隻很倒楣的老虎。
Tao left: Why unlucky? | 為什麼倒楣？
Ruyi right: It was painted in the rain. It runs. | 它是在雨裡畫的，墨一化開，就像在逃命。
Tao left: Then we'll put a stall by the door. Umbrellas and soup. | 那就在門口擺個攤。賣傘，也賣湯。
Wen left: I shall keep the accounts. An umbrella is twelve coins. Soup comes free with it. | 我來記帳。一把傘十二文，買傘送湯。
Ruyi right: Free? | 送？
Tao left: Nobody leaves the Hearth without soup. | 來老灶房的人，沒有不喝湯就走的。
narrator: Ruyi opened the umbrellas one by one along the door, bright as a row of flowers. | 如意在門口把傘一把把撐開，像一排花。
Dun left: The cranes are pretty. | 仙鶴畫得好看。
Ruyi right: Now we wait for the rain. It will be here by... | 現在就等雨了。它會在……
Wen left: Please do not name an hour. | 拜託別說時辰。
Ruyi right: ...by the time we are ready. And we are ready. | ……在我們準備好的時候來。我們準備好了。
Tao left: Then let it come. The soup is hot. | 那就讓它來吧。湯是熱的。
reply B
Tao left: No more waiting. We eat now, in the sun, while we have it. | 不等了。趁有太陽，現在就吃。
Ruyi right: But the rain... | 可是雨……
Tao left: If it rains, we eat wet. Beans don't mind. | 下雨就淋著吃。豆子不介意。
Dun left: I'll take the tent down. | 我去拆帳篷。
Yun right alone: Finally, somebody sensible in my house. | 總算家裡有個明白人。
Ruyi right alone: Madam, you are standing on my umbrella. | 婆婆，妳踩到我的傘了。
Yun right alone: I know. It's a lovely day for standing on umbrellas. | 我知道。今天天氣好，正適合踩傘。
Wen left: I'll carry the pots out. Shall I bring a spare bowl to catch the rain, just in case? | 我把鍋搬出去。要不要多拿個碗接雨，以防萬一？
Ruyi right alone: Bring two. I am never wrong twice. ...Not on purpose. | 拿兩個。我從不錯兩次……至少不是故意的。

stage 3
backdrop 4
narrator hide: Captain Yu came up the road with a fish under her arm, as stern as any magistrate. | 余船長夾著一條魚上山，那魚跟縣太爺一樣嚴肅。
Yu right alone: Hearth! A fish jumped into my boat this morning and wouldn't leave. | 老灶房！今早有條魚跳上我的船，賴著不走。
Ruyi left: I saw it! I saw it coming! Captain, I foretold you. | 我看到了！我早就看到了！船長，我算到妳了。
Yu right: Did you. Then tell me where I left my pipe. | 是嗎？那說說我的煙斗丟在哪。
Ruyi left: In... your hat. | 在……妳帽子裡。
Yu right: ...It is in my hat. | ……真的在帽子裡。
Tao left: Twice in one day! Ruyi, you're on a roll. | 一天中兩次！如意，妳手氣正旺。
Wen left: By any count this is alarming. I shall need to sit down. | 照機率算，這很驚人。我得坐一下。
backdrop 2
narrator: In the kitchen Tao laid the fish in the bean pot with ginger and spring onion. | 廚房裡，阿桃把魚放進豆子鍋，加了薑和蔥。
Tao left: Fish and lucky beans. I'll call it Ruyi's Soup. | 魚配吉祥豆。就叫它如意湯。
Ruyi right alone: A soup with my name. I never foresaw that. | 用我名字取的湯。這我可沒算到。
Dun left: Nobody did. | 誰也沒算到。
Ruyi right: Now I'm afraid to foretell anything else, in case the luck runs out. | 現在我不敢再算了，怕好運用完。
Tao left: Then foretell something easy. Will you like this soup? | 那算個簡單的。妳會喜歡這碗湯嗎？
Ruyi right: I foresee... yes. A second bowl. Possibly a third. | 我預見……會。還有第二碗，可能第三碗。
backdrop 1
narrator: She had three. Every word she foretold that day came true. | 她喝了三碗。那天她說的話，句句應驗。
Yu right alone: Fortune-teller. Will it rain tomorrow? I sail at dawn. | 算命的，明天下雨嗎？我天亮開船。
Ruyi left: Oh no, Captain. I'm giving up weather while I'm ahead. Ask the cat. | 不了，船長。我見好就收，天氣的事去問貓吧。

stage 4
backdrop 4
narrator hide: The storm did not come at two, nor at three. At four the sun came out harder. | 風暴兩點沒來，三點也沒來。四點，太陽更大了。
Ruyi right alone: I don't understand. The goose was in the almanac. | 我不懂。黃曆上明明有鵝。
Wen left: Page ninety-one: "Geese: see page ninety-two." I have read page ninety-two. | 第九十一頁：「鵝：見第九十二頁。」我看過了。
Ruyi right: And? What does it say? | 上面寫什麼？
Wen left: It is a recipe for goose. | 是烤鵝的做法。
Dun left: Good. Roast it. | 好。烤了牠。
Ruyi right: Wrong again. A whole street under the eaves on the sunniest day of the year. | 又錯了。整條街在一年最晴的一天躲在屋簷下。
Tao left: Look at them, though. | 可是妳看看他們。
narrator: Under the eaves the neighbours sat shoulder to shoulder, passing bowls and laughing. | 簷下的街坊肩挨著肩，傳著碗，笑個不停。
Tao left: Nobody sits that close under an open sky. You squeezed them together. | 天晴時誰也不會坐這麼近。是妳把大家擠在一起的。
Ruyi right: By accident. | 意外而已。
Tao left: The best lunches are accidents. | 最好的午飯都是意外。
Wen left: The tailor has talked to the butcher for an hour. They had not spoken in ten years. | 裁縫跟屠戶聊了一個時辰。他們十年沒說過話了。
Ruyi right: What about? | 聊什麼？
Wen left: The storm that never came. They agree that you are hopeless. | 那場沒來的風暴。他們都同意妳沒救了。
Ruyi right: Then I have brought peace to the street. | 那我替這條街帶來了和平。
Dun left: And a recipe for goose. | 還有烤鵝的做法。
backdrop 3
narrator: No rain fell by sunset. The street stayed under the eaves until the lamps were lit. | 太陽下山，一滴雨也沒有。整條街在簷下待到點燈。
Ruyi right alone: I've decided. I shall go on forecasting storms. | 我決定了。我要繼續報風暴。
Tao left: Even though you're wrong? | 就算報錯？
Ruyi right: Because I'm wrong. Each time I say "storm", you get a fine day and a crowded table. | 正因為報錯。我每報一次風暴，你們就多一桌客人。
Wen left: That is either very wise or very convenient. | 這要嘛很有智慧，要嘛很方便。
Ruyi right: A fortune-teller must be both. Tomorrow: hail! | 算命的兩樣都要有。明天：冰雹！
Tao left: Wonderful. I'll make twice the noodles. | 太好了。我煮兩倍的麵。

stage 5
backdrop 4
narrator hide: Not a drop fell all afternoon. The umbrellas stood by the door like a flower bed. | 一下午一滴雨也沒下。傘排在門口，像一片花圃。
Ruyi right alone: Not one sold. The sky is being stubborn on purpose. | 一把也沒賣出去。老天是故意跟我作對。
Tao left: It's hot out. Look at the water carrier, in the sun without a hat. | 外面好熱。妳看挑水的大叔，頂著太陽沒戴帽子。
Ruyi right: Oh. Oh! An umbrella doesn't care what falls on it. | 喔。喔！傘才不管頭上落下來的是什麼。
Ruyi right: Sunshades! Twelve coins! Keep the sun off your noodles! | 遮陽傘！十二文！別讓太陽曬到你的麵！
Wen left: She has changed the sign. She has not changed the umbrellas. | 她改了招牌，傘一把也沒改。
Dun left: Still pretty. | 還是好看。
narrator: By four o'clock every umbrella had gone, and the street was a garden of walking flowers. | 到了四點，傘全賣光了，整條街像座會走路的花園。
Tao left: Forty umbrellas, forty bowls of soup! | 四十把傘，四十碗湯！
Wen left: Four hundred and eighty coins. The tiger went to a small boy who roared at it. | 四百八十文。老虎給一個對它吼的小孩買走了。
backdrop goods 13
Ruyi right: Look: the last bowl and the last umbrella. I kept them for us. | 你看，最後一碗湯和最後一把傘，我留給我們了。
Tao left: Wrong about the rain, right about the umbrellas. | 雨妳說錯了，傘妳說對了。
Ruyi right: A fortune-teller only has to be right about something. | 算命的只要說中一樣就好。
narrator: That evening a shower fell over the Hearth for exactly one minute. | 那天傍晚，老灶房上空下了一陣雨，剛好一分鐘。
Ruyi right: You see? I am never wrong. Only early. Or late. | 看吧？我從沒錯，只是早了點。或晚了點。

stage 6
backdrop 4
narrator hide: They ate in the street under a sky with nothing in it but one small kite. | 他們在街上吃飯，天上空空的，只有一隻小風箏。
Tao left: Ruyi, pass the beans. And stop looking up. | 如意，豆子遞過來。別再看天了。
Ruyi right alone: I can't help it. Forty years of looking up. | 我忍不住。抬頭看了四十年。
Yun right alone: And what do you see up there? | 妳在上面看到什麼？
Ruyi left: Usually? Rain that doesn't come. | 平常嗎？不會來的雨。
Yun right: Look down for once. What do you see? | 低頭看一次。看到什麼？
Ruyi left: Beans. Bowls. Your cat eating my bun. | 豆子。碗。你們的貓在偷吃我的包子。
Cat right alone: It fell. I caught it. That is an omen. | 它自己掉下來，我接住了。這是兆頭。
Yun right alone: Now there's a forecast worth hearing: clear sky at the table. | 這才是值得聽的預報：飯桌上一片晴天。
Wen left: The almanac agrees, for once. Page ninety: "Good for eating outdoors." | 難得黃曆也同意。第九十頁：「宜在外用飯。」
Ruyi right alone: Page ninety said ill for beans! | 第九十頁明明說忌煮豆！
Wen left: You were holding it upside down. | 妳拿倒了。
Dun left: Upside down. | 拿倒了。
backdrop 3
narrator: They stayed until the stars came out, every one of them, in a perfectly clear sky. | 他們待到星星出來，一顆不少，天空清清朗朗。
Ruyi right alone: I'm not foretelling tomorrow. I'm having another bowl. | 明天我不算了。我要再來一碗。
Tao left: Best fortune I've heard all year. | 這是我今年聽過最好的一卦。
