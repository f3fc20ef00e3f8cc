# Summer on the rooftop, July: the hottest nights, shooting stars, the river and the first cool wind.
rooftop 1 2

day 0 question 4 reply 6 end 7 award 5 3
A: Crack an egg on it | 打顆蛋試試
B: Pour water on it | 潑水降溫
narrator hide: It was the hottest day of the year, and the tiles had not heard that the sun had set. | 一年最熱的一天。太陽下山了，瓦片還不知道。
Tao left: This tile is hot enough to cook on. I'm sure of it. | 這塊瓦熱得能煮東西。我敢打包票。
Wen right: It is not. There's a reason kitchens have stoves. | 不能。廚房有灶，是有道理的。
Dun left: Try it. Egg. | 打個蛋試試。
narrator dim: The egg sat on the tile and thought about it for a long time. Then, slowly, it went white. | 蛋在瓦上想了很久，然後，慢慢地白了。
Tao left: Roof egg! The first dish of the Hearth's rooftop kitchen! | 屋頂煎蛋！老灶房屋頂廚房的頭一道菜！
narrator dim: Dun emptied a bucket over the roof. The tiles hissed, and steam rose like a bathhouse. | 大墩潑了一桶水，瓦片嘶嘶作響，白煙像澡堂。
Wen right: Now we are being steamed instead of fried. I do not call that progress. | 這下從煎改成蒸了。我不認為這叫進步。

day 1 question 3 reply 5 end 6 award 5 5
A: Tell about the desert | 講沙漠的事
B: Arm-wrestle Dun | 跟大墩比腕力
narrator hide: A small, loud woman came up the ladder, and Dun stood up straight without being told. | 一個嗓門大的小個子女人爬上梯子，大墩立刻站直。
Tuo right: Little Dun! You call this hot? In the desert this is a cool morning! | 小墩子！這也叫熱？在沙漠，這算涼快的早上！
Dun left: Yes, Tuo. Sorry, Tuo. | 是，駝姐。對不起，駝姐。
Tuo right: Forty days without shade. Little Dun carried the water skins and sang to the camels. | 四十天沒有陰涼。小墩子扛水袋，還唱歌給駱駝聽。
Tao left: Dun sings? Dun, sing! | 大墩會唱歌？大墩，唱！
narrator dim: Tuo lost in a blink. She laughed until the tiles rattled, and rubbed her arm. | 駝姐一眨眼就輸了，笑得瓦片直響，揉著手臂。
Tuo right: He used to lose to me. I'll tell the camels. They'll be so proud. | 他以前總輸給我。我要告訴駱駝，牠們會很驕傲。

day 2 question 4 reply 6 end 7 award 3 5
A: Leave the cat be | 別吵貓
B: Fill it with water | 灌水進去
narrator hide: The big water jar was empty, and something grey was curled at the bottom of it. | 大水缸空了，缸底蜷著一團灰灰的東西。
Wen right: The cat has moved into the water jar. | 貓搬進水缸了。
Cat left: It is the coolest room in the house. I have taken it. Kindly knock. | 這是全屋最涼的房間，我住下了。進來請敲門。
Tao right: But we need the jar for tomorrow's washing! | 可明天洗碗要用這缸啊！
narrator dim: They left it alone. Now and then a deep, pleased echo came out of the jar. | 他們沒去吵牠。缸裡不時傳出低沉又滿足的回音。
Dun left: It's purring. In the jar. | 牠在打呼嚕。在缸裡。
narrator dim: Tao poured in one cup of water. The cat came out at once, offended and a little damp. | 阿桃倒了一杯水。貓立刻出來，很生氣，有點濕。
Cat left: I shall be writing to the landlord. Oh, wait. | 我要寫信給房東投訴。喔，等等。

day 3 question 3 reply 5 end 7 award 3 5
A: The one that sounds | 聲音最響的
B: The heaviest one | 最重的那顆
narrator hide: Eleven melons sat in a row on the roof, like guests waiting to be seated. | 屋頂上排著十一顆西瓜，像等著入座的客人。
Tao left: Only one can be cut tonight. Choose well. We live with it. | 今晚只能切一顆。挑好了，後果自負。
Wen right: I have prepared a method. It is in three parts. | 我準備了一套方法，分三個步驟。
narrator dim: Tao knocked on every one, and put her ear to each like a doctor. | 阿桃每顆都敲了，還像大夫一樣，耳朵貼上去聽。
Tao left: This one! It said "come in". | 這顆！它說「請進」。
narrator dim: Dun lifted them all, one in each hand, and kept the heavier, like a scale. | 大墩一手一顆全舉過一遍，像秤一樣，留下重的。
Dun right: This one. Heavy. | 這顆。重。
Wen right: My method had three parts, and it picked the same one. I wasted two of them. | 我的三步驟也選了這顆。有兩步白費了。

day 4 question 4 reply 7 end 8 award 5 3
A: Yoghurt with honey | 蜂蜜優格
B: Yoghurt with melon | 西瓜優格
narrator hide: Ying from the steppe came up with a leather pot, and Dun said hello very quietly. | 草原的英子提著皮罐子上來，大墩小聲打了招呼。
Ying right: Yoghurt, from the camp. I kept it cold in a stream for four days. | 營地的優格。我放在溪水裡冰了四天。
Tao left: Ying! Dun still talks about your wedding plates. | 英子！大墩還常提起你的婚禮盤子。
Ying right: So do I. He broke eleven. I've forgiven him ten. | 我也常提。他摔破十一個，我原諒了十個。
Ying right: With honey. The herders eat it like this after a hot ride. | 加蜂蜜。牧民騎馬回來，天熱就這樣吃。
Dun left: Sorry about the plates. All eleven. | 盤子的事，對不起。十一個都是。
Wen right: He has been waiting to say that for two years. | 這句話他等了兩年。
Ying right: Melon in yoghurt? You lot put melon in everything. | 優格加西瓜？你們什麼都加西瓜。
Ying right: ...All right, it's nice. Don't tell the herders. | ……好吧，好吃。別告訴牧民。

day 5 question 3 reply 6 end 7 award 3 5
A: Stamp the melons | 替西瓜蓋印
B: Put it away | 收起來
narrator hide: Wen had the inn's new seal in his pocket, and stamped anything that held still. | 文硯口袋裡裝著客棧的新印章，什麼東西不動就蓋。
Tao left: Wen, you've stamped the bench, the ladder and the cat. | 文硯，你蓋了凳子、梯子，還有貓。
Cat right: I am now officially audited. I have never felt so cheap. | 我正式查過帳了。從沒覺得自己這麼廉價。
narrator dim: Every melon on the roof got a small red seal. They looked like very proper melons. | 屋頂每顆西瓜都蓋了小紅印，個個看起來都很正派。
Wen right: No melon may now leave the inn without my knowledge. | 從此沒有一顆瓜能瞞著我離開客棧。
Tao left: One just left. It's in me. | 剛走了一顆。在我肚子裡。
Wen right: Very well. I will be sensible. I have waited so long to be official. | 好吧，我理智點。我等了這麼久才有個正式身分。
Yun left: You were always official to us. You just had no ink for it. | 對我們來說，你一直都是正式的，只是缺了盒印泥。

day 6 question 4 reply 6 end 7 award 5 3
A: A sail for shade | 拿帆遮陰
B: Sit behind Dun | 坐大墩後面
narrator hide: The late sun came in sideways and found everybody, however they sat. | 西斜的太陽從側面照進來，誰怎麼坐都躲不掉。
Wen right: I have moved four times. The sun has moved with me each time. | 我挪了四次位子，太陽每次都跟著我挪。
Dun left: I have an old sail. From a boat. | 我有張舊帆。船上的。
Tao right: Dun, you have everything. Where were you keeping a sail? | 大墩，你什麼都有。帆藏在哪兒？
narrator dim: Dun tied the sail between the chimney and the drying pole. It filled with wind and hummed. | 大墩把帆綁在煙囪和晾衣竿間，帆吃了風，嗡嗡響。
Tao right: We're sailing! The Hearth is going to sea! | 我們出航了！老灶房要下海了！
narrator dim: They all sat in a row behind Dun, like ducklings in the shade of a cliff. | 大家在大墩身後排成一排，像躲在山崖下的小鴨。
Dun left: Keep still. Sun's moving. | 別動。太陽在走。

day 7 question 3 reply 5 end 7 award 5 5
A: Go for a swim | 下河游泳
B: Paddle at the steps | 在台階泡腳
narrator hide: From the roof they could see the river, cool and silver, and children jumping into it. | 從屋頂看得見河，銀亮亮的，孩子們一個個往下跳。
Tao left: That's it. We're going in. All of us. | 就這樣，我們下河。全部人。
Wen right: I cannot swim. I have read about it, which is not the same thing. | 我不會游泳。讀過相關的書，但那不一樣。
narrator dim: Tao jumped in with a shout. Dun jumped after her, and the river rose a little. | 阿桃大叫一聲跳下去，大墩跟著跳，河水漲了一點。
Wen right: I went in up to my knees. It counts. I have written it down. | 我下到膝蓋了。這也算。我已經記下來了。
narrator dim: They sat on the ferry steps with their feet in the river, and Captain Yu brought them tea. | 他們坐在渡口台階上泡腳，余船長送來了茶。
Yu right: Ferry's closed for the night, but the river's always open. | 渡船收工了，河可是一直開著。
Dun right: Good river. | 好河。

day 8 question 4 reply 6 end 7 award 3 5
A: Date tea, hot | 熱棗茶
B: Date tea, iced | 冰棗茶
narrator hide: Sha from Dune had come the whole length of the caravan road, with a sack of dates. | 沙丘驛的沙大娘走完整條商道來了，背著一袋紅棗。
Sha right: Little Dun! You're bigger. How is that possible? | 小墩子！你又長大了。這怎麼可能？
Dun left: Granny's cooking. | 婆婆的菜。
Sha right: Date tea, as we drink it in the desert. Hot or cold, the same as the road. | 棗茶，跟沙漠裡喝法一樣。冷熱隨路。
Sha right: Hot. In the desert, hot tea cools you. Don't argue, it's been proven. | 熱的。在沙漠，熱茶才解暑。別爭，這是驗過的。
Wen right: By whom? I should like to read the study. | 誰驗的？我想讀讀那篇論述。
Tao right: Iced! With a spoon of honey and a date at the bottom. | 冰的！加一勺蜂蜜，杯底放顆棗。
Sha right: Ice! At Dune we've only heard of it. Tastes like a rumour. | 冰！在沙丘驛，我們只聽說過。喝起來像傳聞。

day 9 question 3 reply 6 end 7 award 5 3
A: Cold tofu skin | 涼拌豆皮
B: Granny's cold noodles | 婆婆的涼麵
narrator hide: Shen of the cooks' guild came up the ladder with a notebook, on guild business. | 廚師公會的沈會長拿著本子爬上來，說是公事。
Shen right: The guild is choosing the best cold dish of the summer. I've tasted thirty. | 公會要選今夏最好的涼菜。我嚐了三十道了。
Tao left: And you came to us last! Best for last! | 最後才來我們這兒！好戲壓軸！
narrator dim: Tao sliced tofu skin fine as paper, with chilli oil and a handful of coriander. | 阿桃把豆皮切得薄如紙，淋辣油，撒一把香菜。
Shen right: Thirty-one. And the winner. But the guild will need a second tasting. | 第三十一道，也是冠軍。不過公會需要複嚐一次。
Tao left: Tomorrow, then! Same time, same roof! | 那明天！同一時間，同一片屋頂！
narrator dim: Granny's cold noodles had been waiting in the well since noon, in a covered bowl. | 婆婆的涼麵，中午就蓋著碗吊在井裡了。
Shen right: Ah. This is not a dish. This is a grandmother. The guild cannot judge it. | 啊。這不是一道菜，這是一位婆婆。公會沒法評。

day 10 question 4 reply 6 end 7 award 3 5
A: Everyone inside | 大家都進來
B: A net for the cat | 替貓掛一頂
narrator hide: Dun hung up the big mosquito net, and it filled half the roof like a pale tent. | 大墩掛起大蚊帳，像頂白帳篷，佔了半個屋頂。
Wen right: At last, a room the mosquitoes cannot audit. | 總算有間蚊子查不了帳的房間。
Tao left: It's like a lantern, with us inside instead of the candle. | 像一盞燈籠，只是裡面點的是我們。
Dun left: Room for how many? | 能裝幾個人？
narrator dim: Everybody squeezed in. Wen's elbow was in Tao's ear, and nobody minded. | 大家擠進去，文硯手肘頂著阿桃耳朵，沒人介意。
Yun right: I was in here first. Don't put your feet on my tea. | 我先進來的。別把腳擱在我的茶上。
narrator dim: Tao hung a tiny net of muslin over the cat's tile. The cat looked at it for a long time. | 阿桃在貓的瓦上掛了頂小紗帳，貓盯著看了好久。
Cat left: At last. Somebody in this house understands rank. | 總算，這屋裡有人懂得尊卑。

day 11 question 3 reply 5 end 6 award 5 5
A: Wish for lunch | 許願吃午飯
B: Wish for nothing | 什麼都不許
narrator hide: Somebody said "Look!", and a star ran across the sky and went out over the hills. | 有人喊「看！」一顆星劃過天空，落到山後去了。
Tao left: A shooting star! Quick! Wish! | 流星！快！許願！
Wen right: Wishes on stars have no proven effect. I wished for a pass, twice. | 對星許願沒有實證。我許過兩次考中。
Tao left: I wish for a very good lunch tomorrow. | 我希望明天有一頓很好的午飯。
Wen right: That is not a wish. That is a plan. You will make it yourself. | 那不叫願望，那叫計畫。你自己會做。
Dun left: Nothing. Got everything. | 什麼都不許。都有了。
Yun right: Now that's a wish that comes true. | 這種願望才會成真。

day 12 question 4 reply 6 end 7 award 3 5
A: Sell him a breeze | 賣他一陣風
B: Give it for free | 免費送他
narrator hide: Jin came up the ladder puffing, a servant fanning him from below at every step. | 金老闆喘著爬梯子，僕人在下面一階階替他搧風。
Jin right: I've come to buy your breeze. The Golden Ladle has none, and I hear yours is excellent. | 我來買你們的風。金勺樓沒風，聽說你們的很好。
Wen left: A breeze is not property. I have checked. Legally, it belongs to the sky. | 風不是財產。我查過了。依法，它屬於天。
Jin right: Then I'll buy the sky. How much? | 那我買天。多少錢？
Tao left: Twenty coins, and you sit here an hour, and you stop talking. | 二十文，你在這兒坐一個時辰，不許說話。
narrator dim: Jin paid, sat, stopped talking, and after an hour he looked ten years younger. | 金老闆付錢坐下閉嘴。一個時辰後，年輕了十歲。
Tao left: It's free. You wash the supper plates, though. | 免費。不過晚飯的盤子你洗。
Jin right: Only the plates! I'm the only one who does them properly! | 只洗盤子！只有我洗得乾淨！

day 13 question 3 reply 6 end 7 award 5 3
A: Talk of the essays | 聊考試文章
B: Talk of anything else | 聊別的
narrator hide: Gu from the Tower came to visit, his sleeves full of writing, in spite of the heat. | 望月台的顧秀才來了，大熱天，袖裡還塞滿文章。
Gu right: Wen! Twenty-four times, next spring! I am so excited that I cannot sleep. | 文硯！明年春天，第二十四次！我興奮得睡不著。
Wen left: I sat it five times and passed. I am still not sleeping, out of sheer relief. | 我考了五次，考中了。到現在還睡不著，鬆了口氣。
Gu right: Tell me about your essay. Slowly. Leave out nothing. | 講講你的文章。慢慢講，一點都別漏。
narrator dim: They talked about essays until the moon had set, and were the happiest men in the city. | 他們聊文章聊到月落，是全城最快活的兩個人。
Tao right: They're still at it. Dun, give them a melon to share. | 他們還在聊。大墩，給他們一顆瓜分著吃。
Gu right: Very well. Tell me about this roof. How many tiles? Who laid them? | 好吧。講講這屋頂。幾片瓦？誰鋪的？
Wen left: Three hundred and sixty. He will never be able to stop. | 三百六十片。他這輩子停不下來了。

day 14 question 4 reply 6 end 7 award 3 5
A: Eat it politely | 斯斯文文吃
B: Eat it greedily | 大口大口吃
narrator hide: Zhu, the noodle cook from the Pearl, watched each of them eating melon, and said nothing. | 明珠樓的珠娘看著每個人吃西瓜，一句話也不說。
Zhu right: How you eat a melon tells me everything about you. | 看你怎麼吃西瓜，就知道你是什麼人。
Wen right: Then I shall eat very carefully. | 那我要吃得非常小心。
Tao left: Now I don't know how to eat! | 這下我不會吃了！
narrator dim: Wen ate his slice in neat bites, from left to right, and set every seed in a row. | 文硯一小口一小口，從左吃到右，瓜子排成一行。
Zhu right: You'll never lose a coin, and you'll never lose a friend. Well done. | 你一文錢都不會丟，一個朋友也不會丟。很好。
narrator dim: Tao ate hers in four bites and then ate the part next to the rind as well. | 阿桃四口吃完，連靠皮那層也啃了。
Zhu right: You'll feed a great many people. And Granny will always have to tell you to slow down. | 你會餵飽很多人。而婆婆會一輩子叫你吃慢點。

day 15 question 3 reply 5 end 6 award 5 3
A: Offer him tea | 請他喝茶
B: Leave him his quiet | 讓他清靜
narrator hide: A quiet old man in grey was sitting at the far end of the roof. Nobody had seen him come up. | 屋頂另一頭坐著一位灰衣老人，沒人見他上來。
Tao left: It's Mo, from the Pearl! He sat in that corner every winter. | 是明珠樓的老墨！他每年冬天都坐在那個角落。
Wen right: Good evening, sir. You are a long way from the capital. | 老先生晚安。您離京城可遠了。
narrator dim: Mo drank the tea slowly, looking out at the city, and nodded once. | 老墨慢慢喝茶，望著城裡，點了一下頭。
Mo right: A good roof. People are kind here. I can see it from the washing. | 好屋頂。這兒的人很好。看晾的衣服就知道。
narrator dim: Nobody spoke to him. When the moon rose, he was gone, and a coin was on the tile. | 沒人打擾他。月升時他已走了，瓦上留了枚錢。
Wen right: A coin from the capital, very old and polished, as if it had been kept for luck. | 是枚京城的舊錢，磨得發亮，像是留著討吉利的。

day 16 question 4 reply 6 end 7 award 3 5
A: Mung bean soup | 綠豆湯
B: Cold rice porridge | 冰粥
Yun right: Too hot to cook, too hot to sleep. So we'll do a little of both. | 熱得不能煮，熱得睡不著。那就兩樣都來一點。
Tao left: Granny's summer soup! I'll fetch the pot! | 婆婆的夏天湯！我去拿鍋！
Yun right: Sit. Tonight I make it. You can watch, and be useless. | 坐下。今晚我煮，你看著，當個沒用的人。
Wen left: She says that with great love. I have learned to listen for it. | 她這話充滿愛意。我已經學會聽出來了。
Yun right: Mung beans, boiled soft, a little sugar, then down the well until it's cold. That's all. | 綠豆煮軟，加點糖，吊進井裡冰涼。就這樣。
Tao left: That's all? There must be a secret! | 就這樣？一定有祕訣！
Yun right: Rice, boiled thin, cooled in the jar, eaten with salted duck egg. And you don't complain. | 米熬稀粥，放缸裡冷，配鹹鴨蛋，不准抱怨。
Wen left: I have never had a finer thing that I was told not to complain about. | 被命令不准抱怨的東西裡，這是我吃過最好的。

day 17 question 3 reply 5 end 7 award 5 3
A: A lantern kite | 燈籠風箏
B: Fly it from the roof | 屋頂放風箏
narrator hide: Feng the kite flyer came over the roofs from the next street, on foot, along the ridges. | 放風箏的風箏客從隔壁街的屋脊上走了過來。
Feng right: No wind by day this time of year. So I fly at night. Have you seen a night kite? | 這季節白天沒風，我就晚上放。見過夜風箏嗎？
Tao left: Never! Does it have a light? | 沒見過！它會發光嗎？
narrator dim: Feng tied a small paper lantern to the tail, and the kite went up glowing into the dark. | 風箏客在尾巴繫了盞小紙燈，風箏亮著飛進夜空。
Wen right: The neighbours think it is a new star. I shall not correct them. | 鄰居以為是顆新星。我不打算糾正他們。
narrator dim: Tao held the string, and the kite pulled her gently to the edge of the roof. | 阿桃拉著線，風箏輕輕把她拉到了屋簷邊。
Dun right: Not too far. | 別太遠。
Feng right: Hold on to the string, and to Dun. That's the whole art of it. | 拉住線，也拉住大墩。這就是訣竅。

day 18 question 4 reply 6 end 7 award 5 5
A: Let them go | 放牠們走
B: Keep them for a night | 留一晚
narrator hide: Tao came up with a glass jar, and in it seven fireflies were blinking, out of time. | 阿桃捧著玻璃罐上來，裡面七隻螢火蟲亂閃。
Tao left: A lantern that lights itself! For Granny's chair. | 自己會亮的燈籠！給婆婆的椅子。
Yun right: They've stopped blinking together. They're missing the others. | 牠們不一起閃了。在想念同伴。
Dun left: Poor things. | 可憐。
narrator dim: Tao opened the jar. The seven rose, and over the trees they all blinked at once. | 阿桃打開罐子。七隻飛到樹梢，一齊亮了。
Yun right: There. That was a thank you. | 你看，那是在道謝。
narrator dim: They kept the jar by Granny's chair till midnight, and then Granny let them go herself. | 罐子擱在婆婆椅邊到半夜，婆婆親手放了牠們。
Yun right: Seven is enough light to read by for one night. After that, they'd start reading my letters. | 七隻夠照一晚了。再留，牠們就要偷看我的信了。

day 19 question 3 reply 6 end 7 award 3 5
A: Dun stays very still | 大墩一動不動
B: Tao moves it | 阿桃把牠移走
narrator hide: A cicada landed on Dun's shoulder, and began to sing at the top of its voice. | 一隻知了落在大墩肩上，扯開嗓子唱了起來。
Dun left: Help. | 救命。
Wen right: It thinks you're a tree. It is a compliment, Dun. | 牠當你是棵樹。大墩，這是恭維。
narrator dim: Dun stayed still for an hour. The cicada sang its whole summer song into his ear. | 大墩僵了一個時辰，知了把整首歌唱進他耳裡。
Dun left: I know the words now. | 我會唱了。
Tao right: Sing it, then! | 那就唱呀！
narrator dim: Tao carried it to the plane tree on one finger. It sang at her all the way there. | 阿桃用一根手指把牠送回梧桐樹，牠一路對著她唱。
Tao right: It's telling me off. Or it's thanking me. Both sound the same in cicada. | 牠在罵我，或是在謝我。用知了話說，都一樣。

day 20 question 4 reply 6 end 7 award 5 3
A: Guess what it said | 猜猜寫什麼
B: Write back at once | 馬上回信
narrator hide: Lark came running up the ladder holding a damp, empty envelope. | 雲雀跑上梯子，手裡拿著一個濕濕的空信封。
Lark right: A letter from Snow! It was written on a snowball, to keep it fresh. | 踏雪廬來的信！寫在雪球上，好保鮮。
Wen left: It has melted. The letter was the snowball. It is gone. | 化了。信就是雪球。沒了。
Lark right: There was a very cold bit in the middle. It said "H". | 中間有一小塊最冰的，寫著一個字。
Tao left: "H"! "Hello"! Or "hot". Xue must have written "hello". | 是「好」！還是「熱」？雪兒寫的一定是「好」。
Lark right: I'll go and ask. Back soon! In a year or two. | 我去問問。就回！大概一兩年。
Wen left: "Dear Xue. It is hot. Please send a bigger snowball." | 「雪兒：這裡很熱。請寄個大一點的雪球。」
Lark right: I'll have it there by winter. The right time for snowballs. | 冬天前送到。正好是雪球的季節。

day 21 question 3 reply 5 end 6 award 3 5
A: Let it ring | 由它響著
B: Tie it still | 把它綁住
narrator hide: Dun had hung the old caravan bell from the drying pole, and the evening wind found it. | 大墩把商隊的舊鈴掛在晾衣竿上，晚風找到了它。
Dun left: My bell. From the road. | 我的鈴。路上帶回來的。
Tao right: It sounds like a camel coming home. | 聽起來像駱駝回家了。
narrator dim: It rang now and then, softly. Dun fell asleep to it, smiling. | 鈴不時輕輕響一下。大墩聽著，笑著睡著了。
Yun right: Caravan men sleep best to a bell. It tells them the camels haven't left. | 趕駱駝的人聽著鈴才睡得香。鈴響，駱駝就還在。
Wen right: Tie it up? It's ringing in the middle of my sums. | 綁起來？它在我算帳的時候響。
narrator dim: Dun looked at the bell, and at Wen, and Wen quietly moved his sums to the other end. | 大墩看看鈴，看看文硯。文硯默默把帳搬到另一頭。

day 22 question 4 reply 6 end 7 award 5 3
A: Eat them fresh | 生吃
B: Pickle them | 醃起來
narrator hide: The six pots of cucumbers on the roof's edge had climbed the drainpipe and borne fruit. | 屋簷邊那六盆黃瓜爬上了水管，結了瓜。
Tao left: Sky cucumbers! The first harvest of the Hearth rooftop garden! | 天上的黃瓜！老灶房屋頂菜園頭一次收成！
Wen right: Eleven cucumbers. One of them is the shape of my second essay. | 十一根。有一根長得像我第二次考試的文章。
Dun left: Crooked. | 歪的。
narrator dim: They ate them at once, cold, with a pinch of Hai's salt. They crunched like snow. | 他們當場生吃，撒一撮海伯的鹽，咬起來像雪。
Wen right: Every bite is a small drop of cool. I have never felt closer to a vegetable. | 每一口都是一小滴涼。我從沒覺得跟蔬菜這麼親近。
narrator dim: Tao packed them in a jar with garlic and a little vinegar from Chen. | 阿桃把黃瓜裝進罈子，加了蒜和陳伯的一點醋。
Tao left: In three days we'll have sky pickles. I'll write to Chen. He'll hate them. | 三天後有天上的醬瓜。寫信給陳伯，他準恨死了。

day 23 question 3 reply 5 end 7 award 5 5
A: Cook under the parasol | 撐傘做菜
B: Dance in the rain | 在雨裡跳舞
narrator hide: A sudden summer shower came down warm and heavy, just as supper was ready. | 晚飯剛好，一陣夏雨又暖又大地落了下來。
Wen left: Everybody inside! The dumplings are getting wet! | 大家進屋！餃子淋濕了！
Tao right: It's only a shower. It'll be gone before the dumplings are! | 只是陣雨，餃子吃完前它就走了！
narrator dim: Tao held Wan's painted parasol over the stove and kept frying in the rain. | 阿桃撐著晚姨畫的陽傘擋在爐子上，冒雨繼續煎。
Tao right: The parasol's got a melon on it, so the rain thinks it's fruit. | 傘上畫了西瓜，雨以為它是水果。
narrator dim: Tao danced in the rain in her apron. Dun danced too, very carefully, like a cupboard. | 阿桃穿圍裙在雨裡跳，大墩也跳，小心得像櫃子。
Wen left: I'm staying dry, thank you. Oh... very well, one step. | 我不淋，謝謝。喔……好吧，就一步。
Yun right: That's the first time I've seen Wen wet on purpose. Note it down. | 第一次看文硯故意淋雨。記下來。

day 24 question 4 reply 6 end 7 award 3 5
A: Hot broth, for once | 破例熱湯
B: Cold broth | 冷湯
narrator hide: Qing and Hong arrived together, for once not arguing, carrying one pot between them. | 青嬸和洪叔一起來了，難得沒吵，合抬一口鍋。
Qing right: We made a broth together. Half his way, half mine. | 我們一起熬了一鍋湯。一半照他，一半照我。
Hong left: We haven't spoken since Tuesday. It's the best broth we've ever made. | 我們從初二到現在沒說話。這是最好的一鍋湯。
Tao left: Hot or cold? You have to agree on that, at least! | 熱的還是冷的？至少這個得講好！
Hong left: Hot! Even in summer! Hot broth, and you sweat, and then the breeze is heaven. | 熱的！夏天也喝熱的！出身汗，風一吹，神仙似的。
Qing right: For once, he's right. I shall never say it again. | 這一回他對了。我以後不會再說第二次。
Qing right: Cold. Noodles in cold broth, with cucumber and one sour plum. | 冷的。冷湯麵，加黃瓜，一顆酸梅。
Hong left: For once, she's right. Don't tell her I said so. | 這一回她對了。別跟她說我說過。

day 25 question 3 reply 5 end 6 award 5 3
A: Sleep in a row | 排成一排睡
B: Sleep by the chimney | 睡煙囪邊
narrator hide: It was too hot to sleep indoors, so everybody brought their bedding up to the roof. | 屋裡熱得睡不著，大家把鋪蓋都搬上了屋頂。
Tao left: A roof full of beds! It's like camping on top of our own house! | 滿屋頂的床！像在自己家屋頂上露營！
Wen right: I have drawn a plan. Everybody has a space. Dun has three. | 我畫了張圖，人人有位子。大墩有三個。
narrator dim: They lay in a row, like dumplings on a tray, and talked until they fell asleep mid-sentence. | 他們排成一排，像蒸籠裡的餃子，聊著聊著就睡了。
Cat left: I sleep on whoever is in the middle. That is also on the plan. | 我睡在中間那個人身上。圖上也畫了。
narrator dim: Dun slept against the chimney, which was still warm, and said it felt like the desert. | 大墩靠著還溫熱的煙囪睡，說像在沙漠裡。
Dun left: Home. Both of them. | 兩個家。都在。

day 26 question 4 reply 6 end 7 award 3 5
A: Chillies in strings | 辣椒串起來
B: Plums on trays | 梅子擺盤曬
narrator hide: There was one job the roof was truly for, and Granny had saved it for July. | 屋頂真正的用處只有一個，婆婆留到了七月。
Yun right: Drying. Chillies, plums, beans, anything the sun will work on for free. | 曬東西。辣椒、梅子、豆子，太陽肯白幹的都曬。
Wen left: The sun works for nothing? We must hire it at once. | 太陽白幹活？得馬上僱它。
Tao right: Which first? I want to do both! | 先曬哪樣？我兩樣都想！
narrator dim: Tao hung the chillies in long red strings along the ridge. The roof seemed to blush. | 阿桃把辣椒串成紅繩，掛滿屋脊，屋頂像在臉紅。
Wen left: From the street, we look like a very warm welcome. | 從街上看，我們像在熱烈歡迎誰。
narrator dim: The plums went out on trays in neat rows, and the cat was appointed to guard them. | 梅子一排排擺在盤上，貓被任命為看守。
Cat left: I shall guard them with my life. Or until I fall asleep. Whichever is first. | 我會拚命守住。或者守到睡著。看哪個先來。

day 27 question 3 reply 6 end 7 award 5 5
A: Plant a tree | 種一棵樹
B: Eat all the plums | 把梅子吃光
narrator hide: Old Kui came from the capital road with a basket of plums from his garden. | 魁老從京城路上來了，提著一籃自家園子的梅子。
Kui right: From my thirty trees. No, thirty-one. The newest one is Wen's. | 三十棵樹結的。不，三十一棵，新的那棵是文硯的。
Wen left: I passed! You don't plant a tree for a pass! | 我考中了！考中不種樹的！
Kui right: Now I do. A tree for every failure, and a tree for the one who got out. | 現在種了。一次落榜一棵，逃出去的也一棵。
narrator dim: They planted a plum stone in a pot, on the roof, and Kui watered it with tea. | 他們在屋頂的盆裡種下一顆梅核，魁老用茶澆了水。
Tao right: When it grows, it'll be the Hearth's tree. I'll make jam! | 長大了就是老灶房的樹。我要做果醬！
narrator dim: They ate every plum in the basket, and spat the stones at the stars. Granny won. | 他們把一籃梅子吃光，把核朝星星吐。婆婆贏了。
Yun right: Forty years, and I've still got it. | 四十年了，功力還在。

day 28 question 4 reply 7 end 8 award 3 5
A: A ghost story | 講鬼故事
B: A funny story | 講笑話
narrator hide: It was so hot that the candle on the roof bent over, as if it wanted to lie down. | 熱得屋頂的蠟燭都彎了腰，像想躺下。
Tao left: Wen, tell us something that'll make us shiver. We need it. | 文硯，講個讓人發抖的。我們需要。
Wen right: I know a ghost story, and a funny one. Choose. | 我知道一個鬼故事，一個笑話。選吧。
Dun left: Not the ghost one. | 別講鬼的。
Wen right: There was once a scholar who sat the examination for ever, and never came out. | 從前有個書生，一直在考試，再也沒出來。
Wen right: And every year, in the cells, the examiners hear his brush still scratching... | 每年考場裡，考官都聽見他的筆還在沙沙地寫……
Tao left: That's Gu! He loves it there! | 那是顧秀才！他喜歡那裡！
Wen right: A bookkeeper counted his coins, and there was always one too many. It was the cat's. | 有個帳房數錢，總是多一枚。那是貓的。
Cat right: It was rent. I was paying rent, and nobody noticed. | 那是房租。我在付房租，沒人發現。

day 29 question 3 reply 6 end 7 award 5 3
A: Set out the pots | 擺鍋接雨
B: Let the tiles drink | 讓瓦喝水
narrator hide: A short rain fell in the evening. When it passed, the tiles steamed and the air was cool. | 傍晚下了陣小雨，雨停後瓦片冒氣，空氣涼了。
Tao left: Smell that! Wet dust and wet leaves. It smells like the start of soup. | 你聞！濕泥濕葉的味道，像一鍋湯剛開頭。
Wen right: Everything smells like soup to you, I know. But it does, this time. | 我知道你聞什麼都像湯。不過這次是真像。
narrator dim: They set every pot out, and by dark there was enough rain for tomorrow's tea. | 他們擺出所有的鍋，天黑前接夠了明天泡茶的雨水。
Yun right: Rain tea. The softest tea there is. My mother swore by it. | 雨水茶。最柔的茶。我娘最信這個。
Dun right: Good rain. | 好雨。
narrator dim: They lay on the damp tiles and let the roof cool under them, breathing in the steam. | 他們躺在濕瓦上，讓屋頂在身下慢慢變涼。
Wen right: I believe this is the first time I have been cool since May. | 我想這是五月以來，我頭一回覺得涼快。

day 30 question 4 reply 6 end 8 award 3 5
A: Say goodbye to summer | 跟夏天道別
B: Keep summer a bit longer | 把夏天留久點
narrator hide: On the last night of July, a cool wind came over the roof, and the cicadas hesitated. | 七月最後一晚，涼風吹過屋頂，知了遲疑了一下。
Yun right: Feel that? Autumn, putting a toe in to try the water. | 感覺到沒？秋天伸了根腳趾，在試水溫。
Tao left: Already? But I haven't done half the summer things! | 這麼快？夏天的事我才做了一半！
Wen right: You have done them all. I have a list. It's very long. | 你全做了。我有張單子，很長。
Tao left: Goodbye, summer! Thank you for the melons, the fireflies and the cold noodles! | 再見，夏天！謝謝你的西瓜、螢火蟲，還有涼麵！
narrator dim: The cicada in the plane tree sang one more time, as if it were answering. | 梧桐樹上的知了又唱了一聲，像在回答。
Tao left: One more cold supper, then. Up here, tomorrow. Summer doesn't end until I say so. | 那明天在這兒再吃頓涼的。我說夏天沒完就沒完。
Dun left: I'll carry the table. | 我搬桌子。
Yun right: She's been saying that about summer since she was four. She's always right, too. | 她四歲起就這麼說夏天。而且每次都說對。
