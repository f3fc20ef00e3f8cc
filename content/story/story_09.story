# Bamboo: a monk teaches cooking for the other four senses.
story 9

chapter 0
backdrop 15
narrator: The bamboo closed over the road, and the world turned green and quiet. | 竹子在路上合攏，天地變得又綠又靜。
Jin left: I don't like it. Nothing here has a price on it. | 我不喜歡這裡。什麼東西都沒標價。
Kong right: You are just in time. The water is ready. | 你們來得正好。水燒好了。
Tao left: Are you the cook? I need to learn how to... | 您是廚師嗎？我得學會怎麼……
Kong: First, the water. | 先喝水。
Wen left: It is hot water. | 是白開水。
Kong: Yes. I am rather pleased with it. | 是的。我對它頗為滿意。
Tao: Master Kong, my granny can't taste any more. | 空師父，我婆婆嚐不出味道了。
Kong: Ah, the lady who threw the ladle. What did your water taste of? | 啊，那位扔勺子的老太太。你的水是什麼味道？
Tao: Nothing. | 沒有味道。
Kong: And did you like it? | 那你喜歡嗎？
Tao: Well, yes. My hands were cold. And it made a nice noise, pouring. | 嗯，喜歡。我的手本來很冷，倒水的聲音也好聽。
Kong: A meal is a house with five doors. One is shut, and she is standing at it, kicking. | 一頓飯像有五扇門的屋子。一扇關了，她就在那兒踢。
Tao: That's her. | 是她沒錯。
Kong: You might go round and open the others. | 你可以繞過去，打開別的門。
Tao: How long will it take to learn? | 要學多久？
Kong: Forty years. Or a month, if you do the washing-up. | 四十年。或者一個月，如果你肯洗碗。
Dun left: Something's eating the kitchen. | 有東西在吃廚房。
Kong: That is a neighbour. We shall come to him. | 那是鄰居。待會兒再說他。

chapter 1
backdrop 15
narrator: For the first lesson, Master Kong tied a dishcloth over Tao's eyes. | 第一課，空師父用抹布蒙住了阿桃的眼睛。
Kong right: There is rice in these bamboo tubes, and they are in the fire. Tell me when. | 竹筒裡有米，正在火上烤。好了就告訴我。
Tao left: But I can't see them. | 可我看不見。
Kong: They cannot see you either. It is quite fair. | 它們也看不見你。很公平。
Tao: It's hissing. Now it's sort of muttering. | 它在嘶嘶響。現在像在嘀咕。
Wen right: I hear nothing at all. | 我什麼也沒聽見。
Kong left: That is because you are saying so. | 那是因為你在說話。
narrator dim: The muttering slowed. There was a tick, and a tiny sigh. | 嘀咕聲慢了下來。啪的一聲，然後是一聲輕嘆。
Tao right: Now! | 好了！
Kong: Big one, would you open it? | 大個子，能幫忙劈開嗎？
narrator dim: Dun split the tube. It went off with a crack that rang through the whole grove. | 大墩劈開竹筒，清脆的一聲響遍了整片竹林。
Jin right: My mouth is watering. At a noise! I have been swindled! | 我流口水了。因為一個聲音！我被騙了！
Tao left: It's like Madam Shu's oil. And the crust on a flatbread. | 就像舒夫人的熱油。還有燒餅的脆皮。
Kong right: The ear is the first guest to arrive, and nobody offers it a seat. | 耳朵是最先到的客人，卻沒人請它坐。
Tao: Granny used to knock on loaves. She said they'd tell you if they were in. | 婆婆以前會敲敲餅，說熟沒熟它自己會應門。
Kong: Her hearing is still good? | 她的耳朵還好嗎？
Tao: She can hear you not washing your neck. | 你沒洗脖子，她都聽得見。
Kong: Then that is one door. | 那就是一扇門了。
Wen left: Should I be writing this down? | 在下該記下來嗎？
Kong: If you like. The brush makes a pleasant sound. | 隨你。毛筆的聲音也好聽。
narrator hide: Supper was very loud, and nobody said a word. | 晚飯很熱鬧，卻沒有人說一句話。

chapter 2
backdrop 15
narrator: Every morning, some of the bamboo tubes were missing. So was some of the wall. | 每天早上都少幾個竹筒，牆也少了一塊。
Wen left: I have followed the crumbs. The culprit is large, and wearing a disguise. | 我循著碎屑追查。犯人體型龐大，還喬裝打扮。
Panda right: Mmf. | 嗯呼。
Jin left: It has two black eyes. It has done this before. | 牠兩隻眼圈都黑了。是慣犯。
Kong right: This is Brother Round. He has been with us for nine years, and has taken no vows. | 這是圓師兄。他在這裡九年了，一條戒也沒受。
Tao left: He's tipped out all my rice! He's only eating the tube! | 他把我的米全倒了！只吃竹筒！
Kong: He eats one thing, fourteen hours a day. It tastes like a chair. | 他一天吃七個時辰，只吃一樣。味道像椅子。
Tao: Poor creature. | 真可憐。
Kong: Does he look poor? | 他看起來可憐嗎？
narrator dim: The panda lay on his back. He chose a stick, admired it, and snapped it by his ear. | 熊貓仰躺著，挑了根竹子，欣賞一番，在耳邊啪地折斷。
Panda left: Mmmmf. | 嗯——呼。
Wen right: I have never been as happy as that about anything. | 我這輩子從沒對任何事那麼開心過。
Dun left: Move over. | 挪一挪。
Panda right: Mf? | 呼？
narrator dim: Dun lay down beside him, and was handed a stick. | 大墩在牠身邊躺下，被遞了一根竹子。
Tao: How is it? | 怎麼樣？
Dun right: Chair. Good, though. | 椅子味。不過好吃。
Kong left: I studied under three great abbots, but I got most of it from him. | 我拜過三位大方丈，學到的卻多半來自他。
narrator hide: At dusk, it took some time to work out which one to bring indoors. | 黃昏時，大家費了好一番工夫，才分清該把誰帶進屋。

chapter 3
backdrop 2
narrator: The second lesson came wrapped in a lotus leaf. | 第二課用荷葉包著。
Kong right: Steam it for an hour, and do not let the smell out. It is saving itself. | 蒸半個時辰，別讓香氣跑出來。它在養精蓄銳。
Tao left: But Granny's nose has nearly gone too. She had to ask about cinnamon. | 可婆婆的鼻子也快不行了。連肉桂都要問人。
Kong: Nearly is a great deal. A whisper will do, if it says your name. | 「快不行」就是還行。只要喊你的名字，耳語就夠了。
Tao: I don't understand. | 我不懂。
Kong: Scholar, open this one, close to your face. | 書生，湊近臉打開這一包。
Wen left: Lotus, mushroom, and... candle wax. Why, I am six. Mother is biting off a thread. | 荷葉、香菇，還有……燭蠟。我又六歲了，娘正咬斷線頭。
Kong: There is no wax in it. You brought that yourself. | 裡面沒有蠟。那是你自己帶來的。
Jin left: Let me. Oh. Wet dishcloth. How beautiful. | 我來。喔。濕抹布。真美。
Dun right: Beans soaking. | 泡著的豆子。
Kong left: The nose is the back door. It does not need to open far. It is only used by family. | 鼻子是後門。不必開大，只有家人走。
Tao right: So it needn't be strong. It has to be hers. | 所以不必濃，但得是她的。
Kong: What did her happiest day smell of? | 她最快樂的那天，是什麼氣味？
Tao: I don't know. She did bury twenty jars of wine, the day I was born. | 我不知道。不過我出生那天，她埋了二十罈酒。
Wen: Of which one remains. | 還剩一罈。
Tao: A thousand miles away, under a cat. | 在一千里外，壓在一隻貓底下。
Wen: I shall write tonight. I shall send it by the ox, and also, heaven help us, by Lark. | 今晚就寫信。一封交牛車，一封，老天保佑，交雲雀。
narrator hide: Master Kong ate the lesson, so that it should not be wasted. | 空師父把這一課吃了，免得浪費。

chapter 4
backdrop 2
narrator: The third lesson was a cabbage. | 第三課是一棵白菜。
Jin left: At last, something I can afford to be rude about. | 總算有樣東西，我可以放心嫌棄了。
Kong right: Take away the outside. More. Now prick the heart a hundred times, gently. | 剝掉外葉。再剝。然後輕輕在菜心上扎一百下。
Tao left: It's just a little pale bud in a bowl. | 碗裡只剩一小顆白白的菜心。
Kong: And here is a broth that took two days to look like nothing. | 這是一鍋湯，熬了兩天，才熬得像什麼都沒有。
Tao: Auntie Qing's kind! One bubble, then a think. | 青嬸那種！冒一個泡，想一想。
Kong: You have had good teachers. Pour from high up. | 你的老師都很好。從高處澆下去。
narrator dim: The broth came down. One leaf stirred, and another, and the cabbage opened like a lotus. | 湯澆下去，一片葉子動了，又一片，白菜像荷花般綻開。
Wen left: Oh! | 哇！
Dun right: Do it again. | 再來一次。
Jin: I once covered an entire ox in gold leaf, and nobody said "Oh" like that. | 我曾給整頭牛貼滿金箔，也沒人那樣「哇」過。
Kong: What did they say? | 他們說什麼？
Jin: "Why?" | 「何必？」
Kong: The eye does not want to be impressed. It wants something to happen. | 眼睛不想被震住，只想看見事情發生。
Tao: So it should cook right there in front of her. Bubbling, and changing colour. | 所以菜要在她面前煮，冒著泡，變著顏色。
Kong: That is three doors. You are getting draughty. | 三扇門了。你這屋子開始透風了。
Panda left: Mmf. | 嗯呼。
narrator hide: Brother Round ate the chopsticks, and left the masterpiece. | 圓師兄吃掉了筷子，留下了傑作。

chapter 5
backdrop 15
narrator: For the fourth lesson, Master Kong sat down and pointed at Dun. | 第四課，空師父坐下來，指了指大墩。
Kong right: He knows this one better than I do. | 這一課他比我懂。
Dun left: Me? | 我？
Kong: Tell her about tofu. | 跟她說說豆腐。
Dun: Soft. Then something crunchy. Then soft's softer. | 軟的。再來點脆的。軟的就更軟。
Tao right: Go on. | 繼續說。
Dun: Hot bowl, cold day. Heavy spoon. Noodle that fights a bit. | 冷天捧熱碗。湯匙要沉。麵要會掙扎一下。
Wen right: This is practically a lecture. | 這簡直是在講學了。
Dun: Green pepper buzzes. That's not taste. That's touch. | 青椒會麻。那不是味道，是觸感。
Tao: But she ate ninety-four of those and didn't notice! | 可她吃了九十四串都沒感覺！
Dun: Red ones. Asked the doctor. Never tried the green. | 那是紅鍋。問過大夫了。她沒吃青的。
Tao: Dun! How long have you known all this? | 大墩！這些你知道多久了？
Dun: Always. Eat slowly. | 一直都知道。我吃得慢。
Tao: Why did you never say? | 那你怎麼從來不說？
Dun: Mouth was full. | 嘴裡有東西。
Kong: It is the finest sermon that has been preached here. I shall have it carved. | 這是本寺聽過最好的一場講經。我要把它刻下來。
Tao left: Dou's tofu, Ferry fish, shrimp balls that bounce... She said it felt like a kind word! | 豆娘的豆腐、渡口的魚、彈牙的蝦丸……她說像好話！
narrator hide: Tao began a list. Dun went to lie down, having used up a year's talk. | 阿桃開始列清單。大墩去躺下了，一年的話都說完了。

chapter 6
backdrop 15
narrator: Jin had asked for a lesson of his own, and had been given a broom. | 金老闆也要上一課，結果拿到一把掃帚。
Jin left: I have swept this path for nine days. The leaves keep coming back. | 這條路我掃了九天。葉子一直回來。
Kong right: Yes. They are very loyal. | 是的。它們很忠心。
Jin: I could have it roofed. I could have the whole forest varnished. | 我可以給它加蓋屋頂，把整片林子上漆。
Kong: And then what would you do in the mornings? | 那你早上要做什麼呢？
Jin: Master, I will be frank. How much for peace of mind? | 師父，我直說吧。心安要多少錢？
Kong: What have you got? | 你有什麼？
Jin: Forty restaurants, a barge on a sandbank, and a sedan chair. | 四十家酒樓，一艘擱淺的大船，一頂轎子。
Kong: That is a good deal to carry up a hill. | 扛上山可真夠重的。
Jin: I don't carry it. I have bearers. | 我不扛。我有轎夫。
Kong: What are their names? | 他們叫什麼名字？
narrator dim: Jin opened his mouth. After a time a leaf went into it. | 金老闆張開嘴。過了一會兒，一片葉子飄了進去。
Jin: I shall be back shortly. | 我去去就回。
narrator dim: He was gone all afternoon. There was laughter, some of it his. | 他去了一整個下午。傳來陣陣笑聲，有些是他的。
Jin: Big Wu, Little Wu, Peng and Dumpling. Peng has a bad shoulder, and a daughter! | 大吳、小吳、老彭和包子。老彭肩膀不好，還有個女兒！
Kong: And where are they now? | 他們現在呢？
Jin: I have sent them home for New Year, on full pay. I shall walk. Is it difficult? | 我讓他們回家過年，工錢照付。我自己走。難嗎？
Kong: One foot, and then, when you are ready, the other. | 先邁一隻腳，準備好了，再邁另一隻。
narrator hide: Brother Round moved into the sedan chair, and was very well suited to it. | 圓師兄搬進了轎子，坐得十分相稱。

chapter 7
backdrop 18
narrator: On the last night, Tao counted on her fingers, and was troubled. | 最後一夜，阿桃掐著手指數，眉頭皺了起來。
Tao left: Ear, nose, eye, hand. And taste is the one that's shut. So that's all five. | 耳、鼻、眼、手，關上的是舌頭。五扇都齊了。
Kong right: Did I say five? I am bad at houses. There is also the roof. | 我說五扇嗎？我不懂房子。還有屋頂呢。
Tao: What's the roof? | 屋頂是什麼？
Kong: You tell me. What did you do for the noodle cooks? | 你說呢。你為那兩位麵師傅做了什麼？
Tao: Got them to one table. | 讓他們坐到同一張桌。
Kong: The captain? The scholar's mother? The little girl? | 船長呢？書生的母親呢？那個小姑娘呢？
Tao: Got her to sit down. Got him to pour. Sawed up the... It's always the same thing. | 讓她坐下。讓他倒茶。鋸了那張……每次都是同一件事。
Kong: And the man who likes edges? | 那個愛吃脆邊的人呢？
Tao: I only noticed him. | 我只是留意到他。
Kong: He has been hunting your family's secret for a thousand miles. Shall we tell him? | 他追你家的秘方追了一千里。要告訴他嗎？
Tao: "A fire, with somebody glad to see you." But she told me that when I was four! | 「有爐火，有人笑著迎你。」她在我四歲就說過了！
Kong: It is often the way. People give away what they need, and then cannot find it. | 常常這樣。人把自己需要的送了出去，就再也找不著了。
Tao: Then I've just got to give it back. | 那我就把它還給她。
Kong: She will throw things. | 她會扔東西。
Tao: I know. I'll bring Dun. | 我知道。我會帶上大墩。
Kong: I have nothing more to teach you. There is still some washing-up. | 我沒什麼可教你的了。不過還有些碗要洗。
narrator hide: She did it slowly, and listened to the plates. | 她洗得很慢，聽著盤子的聲音。

chapter 8
backdrop 15
narrator: There was an examination after all. Wen offered to be sick for her. | 最後還是有場考試。文硯自告奮勇要替她吐。
Kong right: I have chewed the numbing root. Until noon I could not taste a boot. Cook. | 我嚼了麻根，到中午都嚐不出靴子的味道。做吧。
Tao left: Come and sit here, out of the wind. You've been on your feet since four. | 來這裡坐，避避風。您從寅時就站著了。
Kong: That is not cooking. | 這不是做菜。
Tao: Yes it is. Dun, the bamboo. | 這就是。大墩，竹筒。
narrator dim: Crack, went the rice. The lotus leaf breathed out. The cabbage opened. | 竹筒飯啪地裂開。荷葉吐出一口氣。白菜開了。
Tao: I've left the burnt bit on the bottom. You always scrape the pot when you think we've gone. | 鍋底的鍋巴我留著。您總趁我們走了偷偷刮鍋。
Kong: I had hoped that was between myself and heaven. | 我還以為這事只有天知我知。
Tao: And we're all having some too. Budge up, Brother Round. | 我們也都一起吃。圓師兄，挪一挪。
Panda right: Mf. | 呼。
narrator dim: The old monk ate to the last grain, and sat looking into the bowl. | 老和尚吃到最後一粒米，坐著望向碗裡。
Wen left: Well, sir? How was it? | 師父，如何？
Kong: I have no idea. May I have some more? | 我完全不知道。能再來一碗嗎？
Tao: Is that a pass? | 這算過關嗎？
Kong: Look what you have served it in. I have been leaving it by your elbow for a month. | 看看你用什麼盛的。這一個月，我天天把它放在你手邊。
narrator hide: It was blue. She had washed it up thirty times. | 碗是藍的。她已經洗過它三十遍了。

chapter 9
backdrop 15
narrator: They set out all ten bowls in a row on the temple step. | 他們把十只碗在寺前台階上排成一行。
Wen left: "Tao, do not follow me without a good warm..." | 「阿桃，千萬別跟著我，除非一件好的暖……」
Dun right: Heart. | 心。
Jin left: Welcome. Embrace. I have a coin on "embrace". | 歡迎。懷抱。我押一文錢賭「懷抱」。
Tao right: Here goes. A thousand miles, and the last word of Granny's wisdom is... | 來了。走了一千里，婆婆的最後一句箴言是……
backdrop goods 3
narrator hide: "Coat." | 「外套。」
backdrop 15
Wen: There is a full stop. | 有句號。
Jin right: COAT? | 外套？！
Tao left: "Do not follow me without a good warm coat." Oh, that's her. That's her exactly! | 「除非一件好的暖外套。」這就是她，一模一樣！
Wen right: She might have said that she loved you. | 她大可說她愛你的。
Tao: She just did. | 她剛剛說了。
Kong right: She went up to Ember, above the snow line. She said she wanted somewhere with no cooking. | 她上了雪線以上的炭火堂，說要找個沒人做菜的地方。
Tao: Is there any? | 那裡沒人做菜嗎？
Kong: It is the hot pot capital of the world. She has a poor sense of geography. | 那裡是天下火鍋之都。她地理學得不好。
Dun left: Anybody bring a coat? | 有人帶外套嗎？
narrator hide: Nobody had. Far above them, it began to snow. | 沒有人帶。在他們頭頂遠處，開始下雪了。
