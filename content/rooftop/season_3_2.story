# January on the rooftop: the new year's first nights, the deepest cold, and getting ready for the New Year.
rooftop 3 2

day 0 question 4 reply 6 end 8 award 5 3
A: Tao cooks, as ever | 照舊阿桃煮
B: Everyone but Tao | 除了阿桃都煮
narrator hide: The first evening of the new year. The sky was washed clean, and so was the roof. | 新年第一個傍晚。天空洗過似的，屋頂也是。
Yun left: First supper of the year sets the year. Who cooks it matters. | 一年頭一頓晚飯定全年。誰掌勺很要緊。
Tao right: Me! Obviously me! I've been awake since four, thinking about it! | 我！當然是我！我四點就醒來想這件事了！
Yun left: Or you rest, for once, and everyone else cooks one dish. Well? | 或者你休息一次，其他人各做一道。怎麼樣？
narrator dim: Tao cooked nine dishes. The tenth was her eating all the first nine, standing up. | 阿桃做了九道菜。第十道是她站著把前九道吃光。
Yun left: Well, that's this year settled. | 好，今年就這麼定了。
narrator dim: Wen boiled an egg. Dun carried a whole fish in. The cat brought a mouse. | 文硯煮了顆蛋，大墩扛來整條魚，貓叼來老鼠。
Tao right: It's the best supper I've ever not cooked! Except the mouse. | 這是我沒煮過最棒的一頓！老鼠除外。
Cat left: The mouse is the best part. You'll see. | 老鼠是精華。你會明白的。

day 1 question 4 reply 6 end 7 award 3 5
A: Thaw them by the stove | 放爐邊烤軟
B: Stand them up | 讓它們站崗
narrator: Dun's shirts had frozen on the line. He carried them in like planks. | 大墩的衣服在繩上凍住了。他抱進來，像抱木板。
Wen left: They stand up by themselves. They have more backbone than I do. | 它們自己站得住，比在下還有骨氣。
Dun right: Need one. Tomorrow. | 明天要穿一件。
Wen left: Shall we thaw them by the stove, or stand them at the door as guards? | 放在爐邊烤軟，還是立在門口站崗？
narrator dim: The shirts thawed by the stove and slowly sat down, one by one, like tired men. | 衣服在爐邊慢慢軟了，一件件坐下，像累壞的人。
Dun right: Warm shirt. Best thing. | 暖衣服。最好的東西。
narrator dim: Four stiff shirts stood at the gate all night. A thief came, saw them, and left. | 四件硬衣服在門口站了一夜。小偷一看就走了。
Cat left: Good staff. They never ask for supper. | 好員工。從不討晚飯。

day 2 question 4 reply 6 end 8 award 5 3
A: Salt the steps | 灑在台階上
B: Keep it for soup | 留著煮湯
narrator: Hai the salt maker had walked up from Harbor with a sack on his back. | 海伯從港鎮走來，背上扛著一袋鹽。
Hai left: Your steps are all ice. Salt melts ice. I brought enough for both. | 你們的台階全是冰。鹽能化冰。我帶的夠兩樣用。
Tao right: This is sea salt! The good one! You can't put the good salt on stairs! | 這是海鹽！好鹽！好鹽怎麼能灑台階！
Hai left: Salt doesn't mind where it goes. It's salt. Steps, or soup? | 鹽不挑地方，它就是鹽。台階，還是湯？
narrator dim: The steps cleared by morning. The whole street came to walk on the inn's stairs. | 天亮前台階就乾了。整條街都跑來走客棧的台階。
Hai left: Best-seasoned stairs in the land. | 天下調味最好的台階。
narrator dim: Tao cooked a broth with the sea salt that made Granny close her eyes. | 阿桃用海鹽熬了鍋湯，婆婆喝得閉上了眼。
Yun right: I tasted that. I did. The sea. | 我嚐到了。真的嚐到了。是海。
Hai left: Then it went to the right place. | 那它就去對地方了。

day 3 question 4 reply 6 end 7 award 3 5
A: Bake at midnight | 半夜蒸包子
B: Make him sleep | 逼他睡覺
narrator: Zao the bun master from Dawn was on the roof at midnight, wide awake and happy. | 曉鎮的包子師傅早伯半夜在屋頂上，精神又開心。
Zao left: Long nights! I love them. More night means more time for dough. | 長夜！我最愛了。夜越長，揉麵的時間越多。
Tao right: Wan said you're meant to be resting. On holiday. | 晚姨說你該休息的。你在放假。
Zao left: Resting is boring. Shall we bake, or must I be sent to bed? | 休息好無聊。我們來蒸包子，還是要把我趕去睡？
narrator dim: By dawn there were two hundred buns. Zao had finally had lunch, at breakfast. | 天亮時蒸出兩百個包子。早伯在早餐時吃了午餐。
Zao left: Lunch! So this is what everyone talks about! | 午餐！原來大家說的就是這個！
narrator dim: Dun sat beside Zao and said nothing, very slowly, until Zao fell asleep. | 大墩坐在早伯身邊，慢慢地不說話，直到他睡著。
Dun right: Works on camels. | 對駱駝也有用。

day 4 question 4 reply 6 end 7 award 5 3
A: Goose-fat balm | 鵝油膏
B: Pork-lard balm | 豬油膏
narrator: Tao's hands had cracked in the cold, from washing pots in icy water all week. | 一整週用冰水洗鍋，阿桃的手凍裂了。
Yun left: Cook's hands. Mine were like that for forty winters. Give them here. | 廚子的手。我的也裂了四十個冬天。伸過來。
Dun right: What's in the jar? | 罐子裡是什麼？
Yun left: Goose fat. Best balm there is. Or there's lard. Which? | 鵝油，最好的膏。也有豬油。選哪個？
narrator dim: Granny rubbed goose fat into Tao's hands. Dun moved to the far end of the roof. | 婆婆把鵝油抹在阿桃手上。大墩挪到屋頂另一頭。
Dun right: It's still a goose. A bit. | 那還算是鵝。一點點。
narrator dim: The lard balm worked by morning. Tao's hands smelled faintly of pork all day. | 豬油膏一夜見效。阿桃的手整天淡淡一股肉香。
Cat left: I followed her everywhere today. For no reason. | 我今天一直跟著她。沒什麼理由。

day 5 question 4 reply 6 end 7 award 3 5
A: All in the kitchen | 全擠進廚房
B: The cat seats us | 由貓排座位
narrator hide: The coldest night of the year. The water jar cracked. The stars looked frozen in place. | 一年最冷的一夜。水缸裂了，星星好像凍在天上。
Yun left: Nobody sleeps alone tonight. Too cold. We sleep by the stove. | 今晚誰都別一個人睡。太冷了。都睡到爐邊。
Wen right: All of us? In one kitchen? Dun alone is half a kitchen. | 全部？擠一間廚房？光大墩就佔半間。
Yun left: Then squeeze. Do we all squeeze in, or let the cat seat us? | 那就擠。大家擠進去，還是讓貓來排座位？
narrator dim: They slept in a heap by the stove: Dun at the bottom, the cat at the very top. | 他們在爐邊睡成一堆：大墩墊底，貓在最頂上。
Dun right: Warm. Heavy. Good. | 暖。重。很好。
narrator dim: The cat gave itself the stove, Granny the rug, and everyone else the cold end. | 貓把爐邊排給自己，地毯給婆婆，其餘睡冷的那頭。
Cat left: Seniority. You'll have it one day. Not soon. | 論資排輩。你們總有一天會有。不是很快。

day 6 question 4 reply 6 end 7 award 5 3
A: A snowflake | 畫雪花
B: A bowl of noodles | 畫一碗麵
narrator: Wan had brought a plain paper umbrella up to the roof, and her paints. | 晚姨帶了一把素面紙傘和顏料上屋頂。
Wan left: A snow umbrella. I paint it now, the snow falls on the picture tonight. | 雪傘。我現在畫，晚上雪就落在畫上。
Tao right: Can I choose the picture? Please? I'm very good at choosing. | 我能選畫什麼嗎？拜託？我很會選。
Wan left: A snowflake, or a bowl of noodles? I know you. | 雪花，還是一碗麵？我了解你。
narrator dim: Wan painted one huge snowflake, so fine it looked cold to the touch. | 晚姨畫了一朵大雪花，細得看了就覺得冷。
Wan left: Now the snow will know where to land. | 現在雪知道該落在哪兒了。
narrator dim: She painted a steaming bowl of noodles. Snowflakes landed on it and seemed to melt. | 她畫了一碗冒熱氣的麵。雪花落上去，像是化掉了。
Tao right: It's the warmest umbrella in the world. | 全天下最暖的傘。

day 7 question 4 reply 6 end 7 award 3 5
A: Granny's move | 婆婆下一步
B: A draw, again | 再和一局
narrator: Qiu from Maple and Granny sat over a chessboard on the freezing roof. Neither would go in. | 秋大娘和婆婆在冷透的屋頂下棋，誰都不肯先進屋。
Qiu left: Your move. Unless your fingers are too old to lift a piece. | 該你了。除非你的手指老得拿不動棋子。
Yun right: My fingers are fine. They're waiting for your feet to freeze first. | 我的手指好得很。在等你的腳先凍僵。
Tao right: Granny, your nose is blue. Make your move, or call it a draw? | 婆婆，您鼻子都紫了。走一步，還是和了吧？
narrator dim: Granny moved. Qiu lost. Qiu laughed so hard she nearly fell off the roof. | 婆婆一步落下，秋大娘輸了，笑得差點滾下屋頂。
Qiu left: Again! That's twice you've won. Now we'll go in. | 又輸了！你贏兩回了。走，進屋。
narrator dim: They shook hands, stiffly, because their hands were frozen. Then they went in arm in arm. | 她們僵硬地握手，手都凍住了。然後挽著手進屋。
Yun right: Same time next year. | 明年這時候再來。

day 8 question 4 reply 6 end 7 award 5 3
A: Show her the coat | 給她看外套
B: Show her the books | 給她看帳本
narrator: Shu, Wen's mother, came up the ladder with two hand-warmers and a very direct look. | 文硯的母親舒夫人捧著兩個暖手爐上來，目光直直。
Shu left: I sent you a coat. You are not wearing it. You are wearing three shirts. | 我寄了件外套給你。你沒穿。你穿了三件襯衫。
Wen right: I am wearing it, Mother. Under the shirts. To keep it clean. | 在下穿了，娘。穿在襯衫裡面，保持乾淨。
Shu left: Show me it, or show me your books. One of them had better be neat. | 讓我看外套，或者看帳本。總有一樣得整齊。
narrator dim: Wen took off three shirts to show the coat. By the third he was very cold and very honest. | 文硯脫了三件襯衫給她看。到第三件，又冷又老實。
Shu left: Coat on the outside. Like a man who passed. | 外套穿外面。像個考上的人。
narrator dim: Shu read the year's ledger from end to end, and found nothing wrong, which worried her. | 舒夫人讀完年帳，一處錯都沒有，反倒讓她擔心。
Shu left: Perfect. Are you eating? You look like a column of numbers. | 完美。你有吃飯嗎？你瘦得像一行數字。

day 9 question 4 reply 6 end 7 award 3 5
A: A fat fish | 肥魚
B: The cat itself | 貓本貓
narrator: Granny was cutting red paper for the windows, her scissors quick as a sparrow. | 婆婆在剪窗花，剪刀快得像麻雀。
Yun left: Every window gets one before the New Year. This one's yours. Pick. | 過年前每扇窗都要貼一張。這扇是你的，選吧。
Cat right: The window is mine. I sit in it. I shall pick. | 那扇窗是我的。我坐在那兒。我來選。
Yun left: Fine. A fat fish for plenty, or a picture of you? | 好。年年有餘的肥魚，還是你的畫像？
narrator dim: The fish went up, round and red, and the cat sat under it looking hungry all week. | 肥魚貼上去，紅紅圓圓。貓在底下饞了一整週。
Cat right: Plenty. Just out of reach. The story of my life. | 有餘。就是搆不著。這就是我的一生。
narrator dim: Granny cut a cat so like the cat that the cat hissed at it, then sat beside it. | 婆婆剪了隻跟貓一樣的貓。貓哈了氣，又坐到旁邊。
Cat right: A fine likeness. He is very handsome. | 很像。他很帥。

day 10 question 4 reply 6 end 7 award 5 3
A: Fetch him a stool | 給他搬凳子
B: Grill beside him | 陪他一起烤
narrator: Bai from Crane had set up his grill on the roof. He stood on one leg in the snow. | 鶴鎮的白叔在屋頂架起烤爐，在雪地裡單腳站著。
Bai left: I always stand like this. The cold only gets half of me. | 我一直這樣站。冷只能凍到我一半。
Wen right: That is not how cold works. I do not think. | 冷不是這麼運作的。在下覺得。
Bai left: Skewers are nearly done. Get me a stool, or pick up a fork? | 串子快好了。給我搬張凳子，還是拿叉子一起烤？
narrator dim: Dun brought a stool. Bai looked at it, thanked him, and rested his other foot on it. | 大墩搬來凳子。白叔道了謝，把另一隻腳擱上去。
Bai left: Now both halves are warm. Clever boy. | 這下兩半都暖了。聰明的孩子。
narrator dim: Tao grilled beside him, on one leg too. She lasted four skewers and fell into a drift. | 阿桃也單腳陪他烤。撐了四串，倒進雪堆。
Tao right: Worth it. The fifth one's mine, though. | 值得。不過第五串是我的。

day 11 question 3 reply 5 end 7 award 3 5
A: The cobbler's shoes | 鞋匠的鞋
B: Granny sews them | 婆婆來縫
narrator: New shoes before the New Year, said Granny. Dun's old ones had a hole for each toe. | 婆婆說過年要穿新鞋。大墩的舊鞋每根趾頭一個洞。
Dun left: Ten holes. Good air. | 十個洞。很透氣。
Yun right: It's winter. Air is the problem. The cobbler, or shall I sew them? | 現在是冬天，透氣就是問題。找鞋匠，還是我來縫？
narrator dim: The cobbler measured Dun's feet, then measured them again, then sent for more leather. | 鞋匠量了大墩的腳，又量一次，然後叫人再去拿皮。
Dun left: Sorry. Big feet. | 對不起。腳大。
narrator dim: Granny sewed him cloth shoes with thick soles, and stitched a small red fish on each. | 婆婆給他縫了厚底布鞋，每隻繡了一條小紅魚。
Dun left: ...Fish shoes. | ……魚鞋。
Yun right: For luck. And so the goose thinks you're bigger than it. | 為了好運。也讓鵝覺得你比牠大。

day 12 question 4 reply 6 end 7 award 5 3
A: For Granny | 給婆婆
B: For the cat | 給貓
narrator: Ling the boat cook from Lake came up with a cushion under each arm. | 湖鎮的船廚菱姑一手夾一個坐墊上來。
Ling left: These tiles are ice. Nobody should sit on ice. Especially old ladies. | 這些瓦片像冰一樣。誰都不該坐冰。尤其是老太太。
Yun right: I am not an old lady. I am a lady who is older. | 我不是老太太。我是比較老的太太。
Ling left: Then who gets the best cushion? You, or the cat? | 那最好的坐墊給誰？您，還是貓？
narrator dim: Granny sat on the cushion at once and pretended to be annoyed about it. | 婆婆立刻坐上去，還裝作很不情願。
Yun right: I'll keep it. To be polite. | 我收下了。是為了禮貌。
narrator dim: The cat sank into the cushion and would not come out for three days. | 貓陷進坐墊，三天沒出來。
Ling left: Pan says that is the happiest fish he has ever seen. He only speaks in fish. | 阿潘說這是他見過最快樂的魚。他只說魚話。

day 13 question 4 reply 6 end 8 award 3 5
A: Sweet ones | 甜的
B: Spicy ones | 辣的
narrator: Tao had made sausages for the New Year. Forty hung drying on the roof in rows. | 阿桃為過年做了臘腸。四十條一排排在屋頂晾著。
Cat left: Someone has strung up forty snakes. I am taking them down. For safety. | 有人吊了四十條蛇。為了安全，我要把牠們拿下來。
Tao right: Don't you dare! Half are sweet and half are spicy. We'll try one tonight. | 你敢！一半甜的，一半辣的。今晚先嚐一條。
Tao right: Sweet, or spicy? | 甜的，還是辣的？
narrator dim: The sweet sausage sizzled and curled in the pan, shiny as a lacquer box. | 甜臘腸在鍋裡滋滋捲起，亮得像漆盒。
Cat left: I take back "snake". I take back everything. | 我收回「蛇」字。我收回一切。
narrator dim: The spicy one made Wen cry, laugh, and ask for another slice. | 辣的讓文硯哭了，笑了，又要了一片。
Wen right: My mouth is on fire and I am grateful. | 在下嘴裡著火了，心裡感激。
Dun left: Thirty-nine. Guard them. | 還剩三十九。守好。

day 14 question 4 reply 6 end 7 award 5 3
A: Tao trims it | 阿桃剪
B: Granny trims it | 婆婆剪
narrator: Dun's hair had grown over his eyes. He said he could see fine, and walked into the chimney. | 大墩的頭髮蓋過眼睛。他說看得見，就撞上煙囪。
Dun left: Chimney moved. | 煙囪動了。
Tao right: Haircut! Before New Year! Sit down, here, on the crate. | 剪頭髮！過年前！坐下，這裡，坐木箱上。
Dun left: Who cuts? You, or Granny? | 誰剪？你，還是婆婆？
narrator dim: Tao cut it like she chopped scallions: fast, cheerful and a little uneven. | 阿桃剪頭髮像切蔥：又快又開心，有點不齊。
Dun left: Feels like a cabbage. Happy cabbage. | 感覺像白菜頭。開心的白菜。
narrator dim: Granny cut it slowly, with a comb, as she had once cut her husband's. | 婆婆拿著梳子慢慢剪，就像從前替老伴剪那樣。
Yun right: There. Now you look like someone's good son. | 好了。現在像誰家的好兒子。

day 15 question 4 reply 6 end 7 award 3 5
A: Eat it frozen | 凍著吃
B: Thaw it to drink | 化開喝
narrator: A parcel from the steppe arrived. Inside, a block of frozen yoghurt with a note. | 草原寄來一個包裹，裡面是一塊凍優酪和一張字條。
Wen left: It is from Ying. "The plates are forgiven. Here is yoghurt. Do not drop it." | 英子寄的。「盤子原諒你了。這是優酪，別摔。」
Dun right: ...Won't drop it. | ……不會摔。
Tao left: It's frozen solid! Eat it like that, or thaw it out? | 整塊凍硬了！就這樣吃，還是化開？
narrator dim: Tao shaved it into snowy flakes and added honey. It was the best ice of the winter. | 阿桃把它刨成雪片，淋上蜂蜜。是全冬最好吃的冰。
Dun right: Tell Ying. Tell her good. | 告訴英子。說好吃。
narrator dim: They warmed it by the stove and drank it from cups. Dun held his with both hands, carefully. | 他們在爐邊化開來用杯子喝。大墩雙手小心捧著。
Dun right: Didn't drop it. | 沒摔。

day 16 question 4 reply 6 end 7 award 5 3
A: Upside down | 倒著貼
B: The right way up | 正著貼
narrator: Wen had written the character for fortune forty times. The best one was for the door. | 文硯寫了四十個「福」字。最好的那張要貼大門。
Wen left: Tradition says we hang it upside down, so fortune tips out onto us. | 照習俗要倒著貼，福就會倒進來。
Cat right: Tradition also says cats get the first fish. Nobody listens to that one. | 習俗也說貓先吃魚。那條就沒人聽。
Wen left: Do we hang it upside down, or the right way up, as a scholar should? | 倒著貼，還是像讀書人那樣正著貼？
narrator dim: The upside-down fortune went up on the door. An hour later a neighbour brought them soup. | 倒福貼上了門。一個時辰後，鄰居送湯來了。
Tao left: It works! It's pouring already! | 有效！已經倒進來了！
narrator dim: The fortune went up the right way, straight and proud, and Wen stood back to admire it. | 福字正正地貼上去，端端正正。文硯退後欣賞。
Wen left: Fortune should arrive on its feet. Like a guest. | 福氣該站著進門，像客人一樣。

day 17 question 4 reply 6 end 8 award 3 5
A: Honey sweets | 蜂蜜糖
B: Sticky malt candy | 麥芽糖
narrator: Tonight the stove god went up to report on the household. Granny had his picture ready. | 今晚灶神上天稟報家事。婆婆備好了灶神像。
Yun left: We give him something sweet, so he says only sweet things about us. | 給他吃點甜的，他就只說好話。
Wen right: It is a bribe. A very old bribe. I approve of it on historical grounds. | 這是賄賂，很古老的賄賂。在下基於歷史理由贊成。
Yun left: Honey sweets, or malt candy to stick his mouth shut? | 蜂蜜糖，還是黏住他嘴的麥芽糖？
narrator dim: Tao put honey sweets on the altar, then one more, then ate one to check. | 阿桃把蜂蜜糖擺上供桌，又加一顆，再吃一顆檢查。
Yun left: Now he'll say you ate his sweets. | 這下他要告你偷吃他的糖了。
narrator dim: Granny stuck a lump of malt candy on the picture's mouth, neatly, like a seal. | 婆婆把麥芽糖貼在灶神嘴上，整整齊齊，像蓋章。
Yun left: There. He can say "mm". That's all. | 好了。他只能說「嗯」。
Dun right: Like me. | 跟我一樣。

day 18 question 4 reply 6 end 8 award 5 3
A: The long one | 長的那根
B: The crooked one | 歪的那根
narrator: Cui from Jade came up to the roof and held an icicle up to the moon, squinting. | 翠鎮的翠姨上了屋頂，拿一根冰柱對著月亮瞇眼看。
Cui left: I read the year in ice. A clear icicle, a clear year. Choose one for me to read. | 我看冰算年景。冰清，年就順。挑一根給我看。
Tao right: That long one is very clear. The crooked one has a bubble in it. | 那根長的很清。歪的那根裡面有個泡泡。
Cui left: So. The long one, or the crooked one? | 怎麼樣？長的，還是歪的？
narrator dim: Cui held the long icicle up to the light, turned it, and nodded. | 翠姨把長冰柱舉到光下轉了轉，點點頭。
Cui left: Clear all the way down. A long, easy year. Boring, in a good way. | 從頭清到尾。長長順順的一年。平淡得很好。
narrator dim: Cui looked at the crooked one for a long time, then smiled. | 翠姨盯著歪的那根看了很久，笑了。
Cui left: A bubble. Something surprising's coming. Something that floats. | 有泡泡。會有意外的事。會浮起來的事。
Tao right: A dumpling! It's a dumpling year! | 湯圓！是湯圓年！

day 19 question 4 reply 6 end 7 award 3 5
A: Dun's cloud | 大墩的雲
B: The kettle's cloud | 水壺的雲
narrator hide: It was so cold that every breath made a little cloud. Tao had invented a contest. | 冷到每口氣都是一朵小雲。阿桃發明了一個比賽。
Tao left: Biggest breath-cloud wins! Wen's is tiny. Sorry, Wen. | 吐出最大的雲就贏！文硯的好小。抱歉，文硯。
Wen right: Mine is precise. It is a small, well-argued cloud. | 在下的很精確。是一朵小而有理的雲。
Tao left: It's between Dun and the kettle now. Who wins? | 現在就看大墩和水壺了。誰贏？
narrator dim: Dun breathed out once, slowly. The cloud covered the chimney and the cat. | 大墩慢慢呼了一口氣。那朵雲蓋住了煙囪和貓。
Cat left: I have been fogged. By a waiter. | 我被霧了。被一個跑堂。
narrator dim: The kettle boiled and sent up a cloud so big that a crow flew into it and came out confused. | 水壺一開，冒出好大一朵雲。烏鴉飛進去就迷路了。
Dun right: Kettle wins. Fair. | 水壺贏了。公平。

day 20 question 4 reply 6 end 7 award 5 3
A: Share with the street | 分給街坊
B: Hide some from Tao | 藏一些不給阿桃
narrator: A box of date cakes came from Dune, with sand still in the string. | 沙丘鎮寄來一盒棗糕，繩子裡還夾著沙。
Dun left: Sha's. She sends them every winter. Since I was small. | 沙大娘的。她每年冬天都寄。從我小時候就寄。
Wen right: You were never small. I refuse to believe it. | 你從來沒小過。在下拒絕相信。
Dun left: Forty cakes. Share with the street, or hide some from Tao? | 四十塊。分給街坊，還是藏一些不給阿桃？
narrator dim: Dun carried the box down the street, a cake for every door. It smelled of dates all night. | 大墩捧著盒子沿街送，每戶一塊。整晚滿街棗香。
Dun left: Sha would like that. She feeds everybody. | 沙大娘會喜歡的。她誰都餵。
narrator dim: Dun hid ten cakes in the rafters. Tao found them in four minutes. | 大墩把十塊藏在樑上。阿桃四分鐘就找到了。
Tao right: I smelled them! I'm sorry! I've only had one. And a half. | 我聞到的！對不起！我只吃了一塊。半。一塊半。

day 21 question 4 reply 6 end 7 award 3 5
A: Write the first stroke | 寫第一筆
B: Keep it clean a while | 先留著乾淨
narrator: A letter came from Kui by the capital road, and inside it, a new brush wrapped in silk. | 京路的魁老來信，裡面有一支絲綢包著的新筆。
Wen left: "For your sixth attempt, should you want one. Or for your accounts. Both are honourable." | 「供第六次應考，若你想考。或記帳。皆光榮。」
Tao right: It's beautiful. It looks like it's never made a mistake. | 好漂亮。看起來從沒寫錯過字。
Wen left: Shall I write the first stroke tonight, or keep it clean a while? | 今晚就寫第一筆，還是讓它再乾淨一陣子？
narrator dim: Wen dipped the brush and wrote one word on the first page of the new ledger: "Home." | 文硯蘸墨，在新帳本第一頁寫了一個字：「家」。
Wen left: A good first stroke. Kui will approve. | 好的第一筆。魁老會滿意的。
narrator dim: Wen set the brush on his shelf, beside his old examination papers. | 文硯把筆擺上架，擱在他的舊考卷旁。
Wen left: Not yet. Some things should stay perfect a little longer. | 還不要。有些東西該多完美一陣子。

day 22 question 4 reply 6 end 7 award 5 3
A: One more night | 再住一晚
B: Wave him off | 送他走
narrator: Feng the kite flyer came in on a snowstorm, the only wind he had found all week. | 風箏客在暴風雪裡到了。這是他整週唯一找到的風。
Feng left: One night only. I never stay. It's a rule. I made it. | 只住一晚。我從不久留。這是規矩，我訂的。
Tao right: There's hot pot, and a warm corner, and the cat will sit on you. | 有火鍋，有暖角落，貓還會坐你身上。
Feng left: ...Tempting. So, do you tempt me to stay, or wave me off at dawn? | ……很誘人。那你們是要留我，還是天亮送我走？
narrator dim: Feng stayed a second night. Then a third. The cat sat on him each time. | 風箏客住了第二晚，又住第三晚。貓每晚坐他身上。
Feng left: I'm changing the rule. I'll stay until the cat gets off. | 我改規矩。貓下來我就走。
narrator dim: At dawn they waved from the roof. His kite climbed into the clear sky and pointed north. | 天亮時大家在屋頂揮手。他的風箏升上晴空向北。
Tao right: He'll be back. He's left his scarf. On purpose, I think. | 他會回來的。他把圍巾留下了。我猜是故意的。

day 23 question 4 reply 7 end 9 award 3 5
A: Wen's riddle | 文硯的謎
B: The cat's riddle | 貓的謎
narrator hide: A long night, a warm stove on the roof, and nothing to do but talk. | 長夜漫漫，屋頂暖著爐子，無事可做，只好聊天。
Tao left: Riddles! Whoever stumps Dun gets the last rice cake. | 猜謎！誰考倒大墩，最後一塊年糕就歸誰。
Dun right: Hard to stump. I just say "lunch". | 很難考倒我。我就說「午餐」。
Tao left: Wen's riddle first, or the cat's? | 先出文硯的謎，還是貓的？
Wen right: What has a hundred pages, weighs nothing, and makes a grown man cry? | 什麼東西有上百頁，一點都不重，卻能讓大人哭？
Dun left: ...Exam results. | ……放榜。
narrator dim: Dun won the rice cake, and gave half of it to Wen. | 大墩贏了年糕，分了一半給文硯。
Cat right: What sits on a roof, owns the roof, and is always right? | 什麼東西坐在屋頂，擁有屋頂，而且永遠是對的？
Dun left: Lunch. Always lunch. | 午餐。永遠是午餐。
Cat right: ...Close enough. Take the cake. | ……差不多。年糕給你。

day 24 question 4 reply 6 end 7 award 5 3
A: Patch them | 打補丁
B: Embroider them | 繡上花
narrator: Granny had every coat in the inn laid on the roof, elbows up, like patients. | 婆婆把全店的外套攤在屋頂，手肘朝上，像排病人。
Yun left: Holes. Every elbow. What do you all do, lean on the winter? | 破洞。每個手肘都破了。你們整天靠著冬天嗎？
Tao right: A good warm coat, you said. These are good. They're just tired. | 您說要好的暖外套。它們很好，只是累了。
Yun left: Then we mend them. Plain patches, or something prettier? | 那就補。打素補丁，還是繡點好看的？
narrator dim: They sewed patches all evening. Tao's coat ended up with a patch in the shape of a bun. | 他們縫了一整晚。阿桃的外套多了塊包子形補丁。
Yun left: It's not round. It's a bun that's been sat on. | 不圓。是被坐扁的包子。
narrator dim: Granny embroidered a small blue bowl over each hole, one for every town. | 婆婆在每個破洞上繡了一隻小藍碗，一碗一鎮。
Tao right: Now we're wearing the whole journey. | 這下我們把整趟旅程穿在身上了。

day 25 question 4 reply 6 end 7 award 3 5
A: Mark each day | 每天畫一筆
B: Count them backwards | 倒著數
narrator: Tao had drawn chalk lines on the chimney, one for each day left until the New Year. | 阿桃在煙囪上畫了粉筆線，一天一條，數到過年。
Tao left: Nine lines! Nine more days of waiting! That's nine suppers I'll be too excited to eat! | 九條！還要等九天！九頓晚飯我會興奮得吃不下！
Wen right: You will eat all nine. I have seen you excited. It makes you hungrier. | 你九頓都會吃光。在下見過你興奮，只會更餓。
Tao left: Do I rub one out each night, or count them backwards out loud? | 每晚擦掉一條，還是大聲倒數？
narrator dim: Every night Tao rubbed out a line, and every morning the cat had added one back. | 阿桃每晚擦掉一條，每天早上貓又添回一條。
Cat left: Waiting builds character. You lack some. | 等待能磨練性格。你還欠一點。
narrator dim: Tao counted backwards out loud every hour. The neighbours began counting with her. | 阿桃每個時辰大聲倒數一次。鄰居們也開始跟著數。
Wen right: The whole street is now waiting loudly. This is her doing. | 整條街都在大聲等待。都是她幹的。

day 26 question 4 reply 6 end 8 award 5 3
A: Sit in the sun | 曬太陽
B: Keep coats on | 外套別脫
narrator: A warm wind blew up from the south, and for one evening the roof smelled almost of spring. | 南邊吹來暖風，這傍晚屋頂幾乎聞得到春天。
Tao left: It's warm! Coats off! Everybody lie down on the tiles! | 好暖！脫外套！大家都躺到瓦上去！
Yun right: It's a trick. Winter does this. It wants you to catch cold. | 這是詐。冬天愛來這套，想讓你著涼。
Tao left: Granny, can we just sit in the sun, or must the coats stay on? | 婆婆，能曬曬太陽嗎，還是外套得穿著？
narrator dim: They lay on the warm tiles in a row. Even Granny undid one button. | 他們在暖瓦上躺成一排。連婆婆都解開了一顆扣子。
Yun right: One button. Winter can't say I wasn't careful. | 一顆扣子。冬天可不能說我不小心。
narrator dim: They sat in the sun in their coats, sweating a little, feeling very wise. | 他們穿著外套曬太陽，有點冒汗，覺得自己很聰明。
Yun right: Tomorrow the snow comes back. You'll thank me. | 明天雪就回來了。你們會謝我的。
narrator dim: The snow came back the next day. They thanked her. | 隔天雪果然回來了。他們謝了她。

day 27 question 4 reply 6 end 7 award 3 5
A: Cook in it | 拿來煮
B: Send it back with buns | 附包子退回
narrator: Mr Jin's New Year present arrived by cart: a cooking pot painted entirely in gold. | 金老闆的年禮用車送到：一口全身塗金的鍋。
Jin left: Only the best for my rivals! It has my face on the lid! | 給對手只送最好的！鍋蓋上還有我的臉！
Wen right: It does. Twice. Once on each side. | 真的有。兩張。一面一張。
Tao right: It's heavy as a cow. Do we cook in it, or send it back full of buns? | 重得像頭牛。拿來煮，還是裝滿包子退回去？
narrator dim: Tao made a stew in it. The gold melted a little. Jin's face slid into a smile. | 阿桃用它燉了一鍋。金漆微化，鍋蓋上的臉笑了。
Jin left: I look happier! I'll have all my pots done like this! | 我看起來更開心了！我所有的鍋都要這樣做！
narrator dim: They sent it back with forty buns inside. Jin ate them all and sent the pot again. | 他們裝了四十個包子退回。金老闆吃光，又送回來。
Jin left: Refill! | 再裝滿！

day 28 question 4 reply 6 end 7 award 5 3
A: Gold letters | 金字
B: Red letters | 紅字
narrator: The inn's signboard had faded over the winter. "Hearth Inn" now read "Hear Inn". | 招牌褪了一冬，「暖爐客棧」只剩「爐客」兩字。
Wen left: "Hear Inn." People will think we only listen. | 「爐客」。人家會以為本店專收爐子當客人。
Tao right: New paint for the New Year! I'll do it. I've got a steady hand for scallions. | 過年換新漆！我來。我切蔥的手很穩。
Wen left: Gold letters, to dazzle Mr Jin, or good plain red? | 金字，閃瞎金老闆；還是樸實的紅字？
narrator dim: The gold letters shone so bright that guests shaded their eyes at the door. | 金字亮得客人在門口都得遮眼睛。
Jin right: Hm. Not bad. Mine's bigger. Hm. | 哼。還不錯。我的比較大。哼。
narrator dim: Tao painted the letters red, thick and a little crooked, like her pancakes. | 阿桃把字漆成紅色，又粗又有點歪，跟她的餅一樣。
Yun right: Crooked's fine. People will know it's ours. | 歪就歪。人家一看就知道是我們家的。

day 29 question 4 reply 6 end 7 award 3 5
A: Cut it to ten dishes | 刪到十道
B: Cook all forty | 四十道都煮
narrator: Tao had written out the New Year's Eve menu. It reached from the chimney to the ladder. | 阿桃寫好了除夕菜單，從煙囪一路拖到梯子口。
Wen left: Forty dishes. For four people and a cat. I have done the arithmetic. It weeps. | 四十道菜，四個人加一隻貓。在下算過，算盤在哭。
Tao right: It's the first New Year with everyone home! Forty is small! | 這是大家都回家的第一個年！四十道算少了！
Yun left: Cut it to ten, or cook the lot? | 刪到十道，還是全煮？
narrator dim: Granny crossed out thirty dishes, one by one. Tao wept at each, then agreed. | 婆婆劃掉三十道。阿桃每劃一道哭一次，才點頭。
Yun left: Ten good dishes beat forty tired ones. | 十道好菜勝過四十道累菜。
narrator dim: They agreed to cook all forty, and to invite the whole street to help eat them. | 大家同意四十道全煮，再請整條街來幫忙吃。
Wen left: The arithmetic has stopped weeping. Now it is merely nervous. | 算盤不哭了。只是有點緊張。

day 30 question 4 reply 6 end 7 award 5 3
A: Frame it | 裱起來
B: Pin it by the door | 釘在門邊
narrator hide: The last evening of January. Snow, stars, the inn's lamp, and everyone in a good warm coat. | 一月最後一晚。雪、星、燈，人人一件好的暖外套。
Tao left: Granny, I kept it. Your note. It's been in my pocket the whole way. | 婆婆，我一直留著。您的字條，一路放在我口袋裡。
Yun right: That old thing. It's nearly worn through. Like your coat used to be. | 那張舊紙。快磨破了，就跟你以前的外套一樣。
Tao left: Shall we frame it, or pin it back up by the door where it started? | 要裱起來，還是釘回門邊，它開始的地方？
narrator dim: Wen framed it in plain wood, and they hung it over the stove, where it stayed warm. | 文硯用素木裱了框，掛在爐子上方，讓它暖著。
Yun right: Fine. But don't read it aloud. I know what it says. | 好吧。但別念出來。我知道寫什麼。
narrator dim: Tao pinned it back by the door. Beside it, in her own hand, she added a second line. | 阿桃把它釘回門邊。旁邊用自己的字加了一行。
Tao left: "Got the coat. Stayed home. Lunch at noon." | 「外套有了。人在家。中午開飯。」
