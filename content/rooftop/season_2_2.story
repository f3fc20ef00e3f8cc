# October on the rooftop: persimmons drying, cabbage for the pickle jars, the first frost and hot pot under the stars.
rooftop 2 2

day 0 question 4 reply 6 end 7 award 5 3
A: Light the hot pot | 生火鍋
B: Wait for Granny | 等婆婆
narrator hide: The first cold night. Breath showed white over the roof. | 第一個冷夜。屋頂上，呼出的氣都是白的。
Tao left: We promised! Hot pot on the roof, first cold night. Dun, the pot! | 說好的！第一個冷夜，屋頂火鍋。大墩，鍋！
Dun right: Got it. And the table. And the stove. | 拿了。還有桌子，還有爐子。
Wen right: And where is Granny? She holds the spice box. | 婆婆呢？香料盒在她手上。
narrator dim: The broth boiled red and loud. Every roof on the street turned to look. | 紅湯滾得又旺又響，整條街的屋頂都轉過來看。
Tao left: Come up, all of you! Bring a bowl! | 都上來！自己帶碗！
narrator dim: Granny came up last with the spice box and a coat for each of them. | 婆婆最後上來，帶著香料盒，還有每人一件外套。
Yun right: Cold night, warm pot, good coat. Now you may eat. | 冷夜、熱鍋、好外套。現在可以吃了。

day 1 question 4 reply 6 end 8 award 3 5
A: String them up | 串起來掛
B: Press them flat | 壓成柿餅
narrator hide: Three baskets of persimmons sat on the roof, orange as lamps. | 屋頂上擺著三籃柿子，橘得像燈。
Yun left: Peel them thin, and don't eat them yet. They're bitter until the frost. | 皮削薄，先別吃。霜降前都是澀的。
Tao right: I've already eaten one. My mouth is inside out. | 我已經吃了一顆。嘴巴整個翻過來了。
Yun left: Good. Now you know. Hang them, or flatten them? | 很好，這下你知道了。掛起來，還是壓扁？
narrator dim: They strung the persimmons under the eaves. The inn wore an orange curtain. | 柿子串掛在屋簷下，客棧像掛了一道橘色門簾。
Cat right: Decorations. Finally someone respects the building. | 裝飾。總算有人尊重這棟房子了。
narrator dim: Granny pressed each one flat with her thumb, every day, for a week. | 婆婆每天用拇指壓每顆柿子，壓了一星期。
Yun left: A persimmon's like a grandchild. Press it gently, every day. | 柿子跟孫女一樣，每天都得輕輕壓一下。
Tao right: Hey! | 喂！

day 2 question 4 reply 6 end 7 award 5 3
A: Salt them now | 現在醃
B: Let them wilt | 先晾一晾
narrator hide: A cart of cabbages stopped at the door. Eighty of them. | 一車白菜停在門口，八十顆。
Wen left: Tao. Why are there eighty cabbages at the door? | 阿桃，門口為什麼有八十顆白菜？
Tao right: Winter pickles! Granny says eighty. | 過冬的醃菜！婆婆說八十顆。
Yun right: I said eight. She heard what she wanted. | 我說的是八顆。她聽她想聽的。
narrator dim: They salted cabbage till midnight. Every jar in the inn was full, and three pots. | 白菜醃到半夜。店裡罈罈都滿了，還多裝三口鍋。
Wen left: And one hat. Dun's hat is now a pickle. | 還有一頂帽子。大墩的帽子現在是醃菜了。
narrator dim: They laid the cabbages out on the roof to wilt. It looked like a field had come to stay. | 白菜攤在屋頂上晾，像一片菜田搬來住。
Cat right: I shall need a map to get to my chimney. | 我要地圖才能走到我的煙囪。

day 3 question 4 reply 7 end 9 award 5 3
A: Call them down | 叫牠們下來
B: Sing over them | 唱歌蓋過去
narrator hide: A great V of geese came low over the roof, honking. | 一大群大雁排成人字，低低地飛過屋頂，叫個不停。
Dun left: Many. Very many. | 好多。非常多。
Tao right: Dun, they're only passing. They're going south for the winter. | 大墩，牠們只是路過，要去南方過冬。
Dun left: Going south. Good. Very good. Goodbye. | 往南。很好。非常好。再見。
Tao right: Hey, geese! Come down! We've got rice! | 喂，大雁！下來！我們有米！
Dun left: ...Tao. No. | ……阿桃。不要。
narrator dim: Luckily, the geese had other plans. | 幸好大雁另有打算。
narrator dim: Dun sang the frog song so loudly that the whole line of geese turned west. | 大墩大聲唱青蛙歌，整排大雁都轉向西邊去了。
Wen left: I believe they found us rude. | 在下相信牠們覺得我們很沒禮貌。
Dun left: Good. Frogs win. | 很好。青蛙贏了。

day 4 question 4 reply 6 end 8 award 3 5
A: Give him a rule | 給他一條規矩
B: Teach him to loaf | 教他偷懶
Yan left: It is my day off. I have never had one. What is the procedure? | 今天本官休假。從沒休過。程序為何？
Tao right: There isn't one! That's the point! | 沒有程序！這就是重點！
Yan left: That is the most frightening thing anyone has ever said to me. | 這是本官聽過最可怕的話。
Wen right: Shall we give him one small rule, or teach him to loaf? | 給他一條小規矩，還是教他偷懶？
Tao right: Rule one of the day off: eat, then eat again. | 休假第一條：吃飯，然後再吃一次。
Yan left: Admirably clear. Second helping, please. In triplicate. | 十分明確。請再來一碗。一式三份。
narrator dim: Dun lay down on the warm tiles. Yan lay down beside him, very stiffly. | 大墩在暖瓦上躺下。嚴門官躺在旁邊，躺得很僵。
Yan left: Is this correct? I am lying at the regulation angle. | 這樣對嗎？本官是照規定的角度躺的。
Dun right: Good. Now breathe. | 很好。現在呼吸。

day 5 question 4 reply 6 end 7 award 5 3
A: Roast them in ashes | 埋灰烤
B: Make sweet soup | 煮甜湯
narrator hide: Dun had dug sweet potatoes in the back garden, and brought them up in his arms. | 大墩在後院挖了番薯，一路抱上屋頂。
Dun left: Found these. Under the beans. | 在豆子底下找到的。
Tao right: Nobody planted sweet potatoes! | 沒人種番薯啊！
Yun right: I did. Last spring. You were busy finding me. | 我種的，去年春天。你那時忙著找我。
narrator dim: They buried them in the hot ashes of the stove. An hour later the skins cracked gold. | 番薯埋進爐灰。一個時辰後，皮裂開了，金黃金黃。
Dun left: Hot. Good. Hot. | 燙。好吃。燙。
narrator dim: Granny made a sweet soup with ginger. Steam went up from the roof like a chimney. | 婆婆加薑煮甜湯。熱氣從屋頂升起，像另一支煙囪。
Yun right: Planted with patience, eaten in a minute. That's cooking. | 種要耐心，吃只要一分鐘。這就是做菜。

day 6 question 4 reply 6 end 7 award 5 3
A: Give him the good quilt | 給他好被子
B: Let him sleep here | 讓他睡這裡
narrator hide: Mo, the quiet man in grey, stood at the top of the stair. | 穿灰衣的老墨靜靜站在樓梯頂。
Mo left: Is there room? The capital is noisy this season. | 有空房嗎？這季節京城太吵。
Wen right: Mo! For you, always. How did you find us? | 老墨！你來永遠有房。你怎麼找到這兒的？
Mo left: I followed the smell of one man worrying. | 我循著一個人操心的味道來的。
narrator dim: Wen gave him the thick quilt and slept under two thin ones. | 文硯把厚被子給了他，自己蓋兩條薄的。
Mo left: You passed. You still give away your quilt. Good. Stay like that. | 你考中了，還是把被子讓人。很好，就保持這樣。
narrator dim: Mo slept on the roof under the stars, and woke with frost on his eyebrows, smiling. | 老墨睡在屋頂星空下，醒來眉毛結霜，還在笑。
Mo left: Best sleep in ten years. Tell no one. | 十年來睡得最好的一覺。別告訴別人。

day 7 question 4 reply 6 end 7 award 3 5
A: Peel them all | 全部剝
B: Roast a few | 烤幾顆
narrator hide: The walnut tree on the corner had let go of everything at once. | 街角的核桃樹一口氣把果子全掉光了。
Tao left: Walnuts! Free ones! The tree's giving them away. | 核桃！免費的！樹在送東西。
Wen right: The shells stain. My hands were brown for a week last year. | 殼會染色。去年我的手黑了一星期。
Dun left: I'll peel. | 我來剝。
narrator dim: Dun peeled a basketful with his hands. His fingers went brown to the knuckle. | 大墩徒手剝了一籃，手指黑到了關節。
Dun left: Looks like gloves. Warm. | 像手套。暖的。
narrator dim: They roasted a handful on the stove. The roof filled with a toasty, buttery smell. | 他們在爐上烤了一把，屋頂滿是香香的奶油味。
Wen right: My hands are clean and my mouth is happy. A perfect balance. | 手乾淨，嘴巴開心，完美的平衡。

day 8 question 4 reply 6 end 7 award 5 3
A: Grind it by hand | 手磨
B: Let Dun turn the mill | 讓大墩推磨
narrator hide: Granny roasted black sesame in a dry wok until the roof smelled like a temple. | 婆婆乾炒黑芝麻，炒到屋頂聞起來像廟。
Yun left: Sesame paste for the winter rice balls. It wants grinding. | 冬天包湯圓的芝麻餡，得磨。
Tao right: I'll do it! How long? | 我來！要多久？
Yun left: Until your arm stops complaining. Then twice as long. | 磨到手臂不抱怨，再磨一倍。
narrator dim: Tao ground until her arm complained, and then twice as long. The paste shone like ink. | 阿桃磨到手臂抱怨，再磨一倍。芝麻醬亮得像墨。
Wen right: It looks exactly like my ink. Please label it. | 跟在下的墨一模一樣。請貼標籤。
narrator dim: Dun turned the little stone mill. Too fast. Everyone on the roof was seasoned. | 大墩推小石磨，推太快。屋頂上每個人都被調味了。
Yun left: Well. At least we're all black sesame now. | 好吧。至少大家都是黑芝麻口味了。

day 9 question 4 reply 6 end 7 award 5 3
A: Rake a pile | 掃成一堆
B: Jump in them | 跳進去
narrator hide: The wind had blown all the yellow leaves of the street onto the roof. | 風把整條街的黃葉都吹上了屋頂。
Cat left: Someone has delivered leaves. I did not order leaves. | 有人送來葉子。我沒訂葉子。
Wen right: They are ginkgo. They smell terrible, but they are beautiful. | 這是銀杏葉。果子很臭，但很好看。
Tao left: Rake, or jump? | 掃成一堆，還是跳進去？
narrator dim: They swept them into a golden heap. The cat climbed to the top and was king. | 葉子掃成一座金山。貓掌櫃爬到頂上，當了國王。
Cat left: Now I ordered them. | 現在是我訂的了。
narrator dim: Tao jumped first. Then Wen, carefully. Then Dun, and the leaves went everywhere. | 阿桃先跳，文硯小心跳，大墩一跳，葉子飛滿天。
Wen right: Most of the street's leaves are back in the street. Balance restored. | 大半的葉子又回到街上了。平衡恢復。

day 10 question 3 reply 5 end 6 award 3 5
A: Knit a scarf | 織圍巾
B: Knit a hat | 織帽子
narrator hide: Dun had found knitting needles in Granny's basket. In his hands they looked like toothpicks. | 大墩在婆婆籃裡找到棒針。在他手上像牙籤。
Dun left: Winter's coming. I'll make something. | 冬天要來了。我來織點東西。
Yun right: Good. Those hands are slow and steady. Scarf, or hat? | 好。你的手又慢又穩。圍巾，還是帽子？
narrator dim: By midnight the scarf was as long as the street. Dun kept going. | 到了半夜，圍巾跟一條街一樣長。大墩還在織。
Dun left: For everyone. At once. | 給大家的。一起圍。
narrator dim: The hat came out far too small. Dun looked at it, then at the cat. | 帽子織得太小了。大墩看看它，又看看貓。
Cat right: At last. A crown. | 終於。一頂王冠。

day 11 question 3 reply 5 end 6 award 5 3
A: Wear it | 穿上
B: Give it away | 送人
Lark left: A coat! From Canal! Your mother sent it. For last winter. | 外套！你娘寄的！去年冬天要穿的。
Wen right: Last winter I nearly froze, Lark. | 去年冬天我差點凍死，雲雀。
Lark left: But this winter you won't! I'm early, really, if you look at it right. | 但今年冬天不會了！換個角度看，我其實是早到。
narrator dim: Wen put it on. It was enormous and smelled of camphor and his mother's cupboard. | 文硯穿上了。大得不像話，有樟腦和娘衣櫃的味道。
Wen right: I am warm. I am also lost inside it. Somebody send Lark for me. | 好暖。我也在裡面迷路了。誰派雲雀來找我。
narrator dim: Wen gave it to Dun. For once in his life, Dun's coat was a little big. | 文硯把它給了大墩。大墩頭一回穿到稍大的外套。
Dun right: Room for the cat. | 還能裝貓。

day 12 question 5 reply 8 end 9 award 5 3
A: Salt it in jars | 醃成豆腐乳
B: Freeze it on the roof | 凍成凍豆腐
Dou left: Winter tofu. I pressed it extra firm, for the cold. | 過冬的豆腐。天要冷了，我壓得特別紮實。
Dun right: Dou. Is Honk... | 豆娘。鵝將軍……
Dou left: At home, guarding the bridge. He sends you a feather. | 在家守橋。他送你一根羽毛。
Dun right: ...Thank you. Far away, please. | ……謝謝。放遠一點。
Tao left: Shall we salt it in jars, or leave it out for the frost? | 要醃成豆腐乳，還是放著等霜凍？
narrator dim: Dou rubbed the tofu with salt and wine, and sealed it in small brown jars. | 豆娘把豆腐抹上鹽和酒，封進小小的褐色罈子。
Dou left: Open one at New Year. It'll be strong enough to frighten a goose. | 過年開一罈。味道衝得能嚇跑鵝。
Dun right: Good. Two jars. | 好。兩罈。
narrator dim: In the night the tofu froze on the tiles, and in the morning it was full of tiny holes. | 夜裡豆腐在瓦上凍住，早上滿是小孔。
Dou left: Each hole holds a spoon of broth. Winter does the cooking for us. | 每個孔都能吸一匙湯。冬天替我們下廚。

day 13 question 4 reply 6 end 8 award 3 5
A: Stir the wine | 攪一攪
B: Taste it now | 現在嚐
Yun left: The new rice wine. Don't touch it. It's still thinking. | 新釀的米酒。別碰，它還在想事情。
Tao right: What's it thinking about? | 它在想什麼？
Yun left: Whether you deserve it. | 想你配不配喝。
Dun left: It bubbles. It's happy. | 它在冒泡，很開心。
narrator dim: Tao stirred it with the long spoon. The wine sighed, and smelled of flowers. | 阿桃用長勺攪了攪，酒嘆了口氣，飄出花香。
Yun left: It's decided. You may have a cup. Next week. | 它想好了。你可以喝一杯，下週。
narrator dim: Tao sipped. It was sweet and cloudy and made her ears warm. | 阿桃抿了一口，又甜又濁，耳朵都熱了。
Yun left: Well? | 怎樣？
Tao right: It says yes! | 它說我配！

day 14 question 4 reply 6 end 7 award 5 3
A: Weigh him | 秤一秤
B: Take his word | 相信他
narrator hide: The cat had grown his winter coat overnight. He was twice the size. | 貓掌櫃一夜長出冬毛，整整大了一倍。
Wen left: Sir, you have become very round. | 掌櫃，您變得很圓。
Cat right: I have become dignified. There is a difference. | 我變得莊重了。兩者不同。
Tao left: Is it fur, or is it the chestnuts? | 是毛，還是栗子？
narrator dim: Dun weighed him on the rice scale. He was half fur and half dignity. | 大墩用米秤秤了他。一半是毛，一半是莊重。
Cat right: The dignity is the heavy half. | 莊重那半比較重。
narrator dim: They took his word for it. He slept on Dun's lap like a cushion that needed no cushion. | 大家信了。他躺在大墩腿上，像個不用墊的坐墊。
Cat right: Dun is warm. Dun may stay. | 大墩很暖，准他留下。

day 15 question 4 reply 6 end 7 award 5 3
A: Stuff them with rice | 塞糯米
B: Fry them crisp | 炸藕片
Ling left: Lotus root from the lake, dug this morning. Pan dug them. He said nothing, in fish. | 今早湖裡挖的藕，阿潘挖的。他用魚話什麼也沒說。
Tao right: Look at the holes! You could see the moon through them. | 看這些孔！能從裡面看月亮。
Wen right: I can see Dun through this one. Hello, Dun. | 在下從這個孔看到大墩。你好，大墩。
Dun left: Hello. | 你好。
narrator dim: Ling packed the holes with sweet rice and simmered them in syrup until they blushed. | 菱姑把糯米塞進孔裡，用糖水煮到藕都紅了臉。
Ling left: Slice it thin. Give Granny the middle. Old ladies deserve the middle. | 切薄點。中間那段給婆婆。老太太該吃中間。
narrator dim: Tao fried thin slices until they crackled like frost underfoot. | 阿桃把薄片炸到酥脆，咬起來像踩在霜上。
Ling left: Pan would say "carp". That means more. | 阿潘會說「鯉魚」。意思是再來。

day 16 question 4 reply 6 end 7 award 3 5
A: Climb the wall | 爬牆
B: Ask the neighbour | 問鄰居
narrator hide: The hawthorn by the wall was red with berries, just out of reach. | 牆邊的山楂結滿紅果，剛好構不著。
Tao left: Candied hawthorn on sticks! We need them for the children on the street. | 糖葫蘆！街上的孩子等著吃呢。
Wen right: The tree is on the other side of the wall. Legally, that is somebody's tree. | 那棵樹在牆另一邊。依法，它是別人的樹。
Cat right: Legally, everything is mine. | 依法，一切都是我的。
narrator dim: Tao climbed the wall and met the neighbour, who was climbing the other side. | 阿桃爬上牆，撞見鄰居從另一邊也爬上來。
Tao left: We'll share! You pick, I'll cook. | 一起分！你摘，我煮。
narrator dim: The neighbour handed over a basket, and asked for a stick of each flavour. | 鄰居遞來一籃，只要求每種口味各一串。
Wen right: A fair contract. I shall write it down. | 公平的契約。在下記下來。

day 17 question 3 reply 5 end 6 award 5 3
A: Tell him the truth | 說實話
B: Say it was easy | 說很簡單
Bai left: Thirty years I've grilled at the gate. Wen, what was it like? The examination. | 我在山門烤了三十年。文硯，那考試是什麼樣子？
Wen right: Uncle Bai. Do you want the truth, or something kind? | 白叔。你要聽實話，還是聽好聽的？
Bai left: Whichever tastes better. | 哪個好吃聽哪個。
Wen right: Three days in a cell. Cold rice. My brush froze, and so did I. | 在考棚裡關三天，冷飯，筆凍住了，人也凍住了。
Bai left: Then I chose well. Skewers never freeze. | 那我選對了。烤串從來不會凍。
Wen right: It was easy. Like a walk in the park, on one leg. | 很簡單。像單腳在公園散步。
Bai left: Liar. Good. You'd have made a kind official. | 騙人。很好。你會是個好心的官。

day 18 question 4 reply 6 end 7 award 5 3
A: Leave it up | 掛著
B: Send it home | 寄回去
narrator hide: A red kite had caught on the chimney, with a note tied to its tail. | 一只紅風箏卡在煙囪上，尾巴綁著字條。
Wen left: "To the inn. From Feng, somewhere south. The geese say hello." | 「致客棧。風箏客，南方某處。大雁問好。」
Dun right: ...They don't. | ……牠們才沒有。
Tao left: Leave it flying there, or send it back to him? | 讓它就在那兒飛，還是寄回給他？
narrator dim: They left it on the chimney. All autumn it flew there, red over the grey roofs. | 風箏就掛在煙囪上。整個秋天，在灰瓦上飄著紅。
Cat left: A flag. I have a flag now. | 旗子。我現在有旗子了。
narrator dim: Dun climbed up, freed it, and let the wind carry it south after the geese. | 大墩爬上去解下風箏，讓風把它帶往南方追雁。
Dun right: Tell them. Stay there. | 告訴牠們：待在那邊。

day 19 question 3 reply 5 end 6 award 3 5
A: Hang it by the stove | 掛在灶邊
B: Give it to Granny | 送給婆婆
Qiu left: The maples at home have turned. I brought the reddest leaf in the valley. | 家鄉的楓葉紅了。我帶來了整個山谷最紅的一片。
Tao right: Granny Qiu! It's like a little fire. | 秋大娘！像一小團火。
Qiu left: Fifty years I've asked your Granny to come and see them. Fifty years she's said no. | 五十年來我請你婆婆去看楓，她拒絕了五十年。
narrator dim: Tao hung the leaf by the stove. All winter the kitchen had a little window of autumn. | 楓葉掛在灶邊。整個冬天，廚房都有扇秋天的小窗。
Qiu left: Every cook needs a window. That's yours. | 每個廚子都需要一扇窗。那是你的。
narrator dim: Granny looked at the leaf, called it a poor thin thing, and kept it in her sleeve. | 婆婆看了看，說這葉子又瘦又醜，然後收進了袖子。
Qiu left: That means she's coming. Fifty-one is a good year for it. | 這表示她會來。第五十一年，正好。

day 20 question 3 reply 5 end 6 award 5 3
A: Race the rain | 跟雨賽跑
B: Let the rain wash them | 讓雨洗菜
narrator hide: A cold rain came in at dusk, thin and grey, the first autumn rain. | 傍晚下起冷雨，細細灰灰的，第一場秋雨。
Tao left: The persimmons! The cabbages! Everything's out! | 柿子！白菜！全都還在外面！
Wen right: My knees did tell you. My knees are vindicated. | 在下的膝蓋說過了。膝蓋平反了。
narrator dim: They raced the rain across the roof, carrying jars and baskets and the cat. | 大家跟雨賽跑，搬罈子、搬籃子，還搬貓。
Cat left: I was not rescued. I was escorted. | 我不是被救，是被護送。
narrator dim: They left the cabbages out. The rain washed every leaf, drumming like rice in a pan. | 白菜留在外面。雨洗遍每片葉子，打得像米下鍋。
Yun right: Good. The sky can do the washing up for once. | 很好。難得讓老天洗一次菜。

day 21 question 4 reply 6 end 7 award 5 3
A: Cook it for him | 替他煮了
B: Keep it in the jar | 養在水缸
Lu left: Twenty years I fished without a hook. Today, with one, I caught a fish. | 我不綁鉤釣了二十年。今天綁了鉤，釣到一條魚。
Tao right: Lu! That's wonderful! | 老鷺！太好了！
Lu left: Is it? He looked at me. I looked at him. Now I don't know what to do. | 是嗎？牠看著我，我看著牠。現在我不知道怎麼辦。
Cat right: I know what to do. | 我知道怎麼辦。
narrator dim: Tao steamed it with ginger and scallion. Lu ate it slowly, with his eyes shut. | 阿桃用薑蔥清蒸。老鷺閉著眼，慢慢吃。
Lu left: Tastes like twenty years. Worth every one of them. | 吃起來像二十年。每一年都值得。
narrator dim: The fish went into the inn's water jar. The cat sat by it all night. | 魚放進了店裡的水缸。貓掌櫃在旁邊坐了一整夜。
Cat right: I am not interested in it. I am only looking. | 我對牠沒興趣。我只是看看。

day 22 question 3 reply 5 end 6 award 3 5
A: Let it lay eggs | 留著下蛋
B: Give it a name | 替它取名
Fu left: Miss Lan sends a chicken. She raised it. She cannot eat it. She insists that you do. | 蘭小姐送來一隻她養的雞。她吃不下，要你們吃。
Tao right: That's sweet of her. Does the chicken know? | 她人真好。雞知道嗎？
Fu left: I have not told it. It is sitting on my hat. | 我沒告訴它。它正坐在我帽子上。
narrator dim: The chicken sat in the kitchen and watched Tao cook something else entirely. | 那隻雞坐在廚房，看著阿桃做了別的菜。
Tao right: Tell Miss Lan it's laying now. She'll like that better. | 跟小姐說它開始下蛋了。她會更喜歡。
Fu left: I shall tell Miss Lan you named it. What is its name? | 我會告訴小姐你們幫它取了名字。叫什麼？
Tao right: Drumstick. No! Lady Drumstick. | 雞腿。不對！雞腿夫人。

day 23 question 4 reply 6 end 7 award 5 3
A: Trust the sky | 相信天空
B: Stay up to see it | 熬夜等霜
Xue left: The frost is on its way. I carve ice; I know its footsteps. | 霜要來了。我是刻冰的，聽得出它的腳步。
Tao right: Xue! Did you come all the way down from Snow? | 雪兒！你從雪山一路下來？
Xue left: For the frost. It's early here. I like to see it arrive. | 為了霜。這裡的霜來得早，我喜歡看它來。
Yun right: Trust her and sleep, or stay up to watch it come? | 信她去睡，還是熬夜看它來？
narrator dim: In the morning, every tile wore a thin white coat. The persimmons sparkled. | 早上，每片瓦都披上一層薄白。柿子閃閃發亮。
Xue left: There. Now they're sweet. Frost is a cook, too. | 看，現在甜了。霜也是廚子。
narrator dim: They sat up with Xue. At the fourth hour the frost came, silently, tile by tile. | 大家陪雪兒熬夜。四更時，霜悄悄爬上每片瓦。
Xue left: Like a cat coming in. You only notice once it's sitting down. | 像貓進門，等牠坐下了你才發覺。

day 24 question 4 reply 6 end 7 award 5 3
A: Wait for the moon | 等月亮
B: Make a lantern moon | 做個燈籠月亮
narrator hide: Clouds covered the sky. The moon was somewhere behind them, sulking. | 雲遮住了天空，月亮躲在後面生悶氣。
Yue left: I came to see the October moon. It's the clearest of the year, they say. | 我來看十月的月亮。都說是一年裡最清的。
Tao right: Yue! They lied. It's hiding. | 月娘！他們騙人。它躲起來了。
Yue left: Then we'll wait, or we'll make our own. | 那就等，或者自己做一個。
narrator dim: They waited, wrapped in quilts. At midnight the clouds parted, and there it was. | 大家裹著棉被等。半夜雲開了，月亮就在那裡。
Yue left: Worth it. The waiting is half the light. | 值得。等待本身就是一半的光。
narrator dim: Yue folded a round paper lantern and hung it on a pole. It glowed over the roof. | 月娘摺了個圓紙燈籠，掛在竿子上，在屋頂發著光。
Cat left: This moon is closer. I approve of it more. | 這個月亮比較近。我比較欣賞。

day 25 question 4 reply 6 end 7 award 3 5
A: Mend them here | 在這兒補
B: Buy new ones | 買新的
narrator hide: Dun held up his winter boots. There was a hole in each, and a toe in each hole. | 大墩舉起冬靴。每隻都破了個洞，每個洞都有腳趾。
Dun left: Boots. Tired. | 靴子。累了。
Wen right: Those boots crossed the desert. They have earned a rest. | 那雙靴子走過沙漠，該退休了。
Dun left: Not yet. One more winter. | 還不行。再一個冬天。
narrator dim: Granny patched them with leather from an old saddle. They looked worse, and felt better. | 婆婆用舊馬鞍皮補好了。看起來更糟，穿起來更好。
Dun left: Good. Happy boots. | 好。開心的靴子。
narrator dim: Dun carried the new boots home, and put the old ones on the shelf, side by side. | 大墩把新靴子帶回家，把舊的並排放在架子上。
Dun left: They can watch. | 讓它們看著。

day 26 question 3 reply 5 end 6 award 5 3
A: Dry them in the sun | 曬太陽
B: Cook them fresh | 趁鮮煮
Kong left: Mushrooms from the monastery woods. The panda found them. Then sat on half. | 寺裡林子的香菇。熊貓找到的，然後坐扁了一半。
Wen right: Are they safe? One is smiling at me. | 安全嗎？有一朵在對我笑。
Kong left: All mushrooms are safe to look at. The panda tried these. He's well. | 香菇都能看。這些熊貓吃過了，牠很好。
narrator dim: They spread the mushrooms on the roof. By evening the whole street smelled of forest. | 香菇攤在屋頂上，到了傍晚整條街都是森林味。
Kong left: When you cook them this winter, think of the panda. He'll feel it. | 冬天煮的時候，想想熊貓，牠感覺得到。
narrator dim: Tao fried them with garlic at once. Even the smiling one was delicious. | 阿桃馬上加蒜炒了。連那朵笑的都很好吃。
Wen right: It is not smiling now. I feel a little guilty. | 它現在不笑了。在下有點內疚。

day 27 question 3 reply 5 end 6 award 5 3
A: Sing the camel song | 唱駱駝歌
B: Feed the camels | 餵駱駝
Tuo left: Little Dun! We're on the way south. Camels are downstairs, insulting your neighbours. | 小墩！我們要往南。駱駝在樓下罵你的鄰居。
Dun right: Tuo. You're still small. | 駝姐。你還是很小。
Tuo left: And you're still little. Sing with me, or come down and feed the camels? | 你也還是小墩。跟我唱首歌，還是下去餵駱駝？
narrator dim: Tuo and Dun sang the old camel song. Below, the camels joined in, badly. | 駝姐和大墩唱駱駝歌。樓下駱駝也跟著唱，很難聽。
Wen left: I have heard worse. At my examinations. From me. | 在下聽過更糟的。考試時，從我自己嘴裡。
narrator dim: Dun carried two buckets down. The camels knew him at once, and kissed him wetly. | 大墩提兩桶水下樓。駱駝認出他，濕答答地親他。
Tuo left: They remember you. Or they're hungry. Same thing, with camels. | 牠們記得你。也可能是餓了。駱駝都一樣。

day 28 question 4 reply 6 end 7 award 3 5
A: Keep the first one | 留第一顆
B: Send them to Ou | 寄給阿藕
narrator hide: The dried persimmons had turned white with sugar. The first one was ready. | 柿餅上結了一層白糖霜，第一顆好了。
Yun left: Now you may. Slowly. It took three weeks. | 現在可以吃了。慢慢吃。花了三星期的。
Tao right: It's soft as jam inside. It tastes like... waiting. | 裡面軟得像果醬。吃起來像……等待。
Wen left: Keep one for the New Year, or send some to Ou? | 留一顆到過年，還是寄一些給阿藕？
narrator dim: They wrapped the first one in paper, and wrote "New Year" on it in Wen's best hand. | 第一顆用紙包好，文硯用最好的字寫上「過年」。
Tao right: I'll forget it's there. Then it'll be a surprise. | 我會忘記它在那裡，到時就是驚喜。
narrator dim: Dun packed a box for Lotus. Ou wrote back by return: "Too sweet. Send more." | 大墩寄一盒去荷香村。阿藕回信：「太甜。再寄。」
Dun right: She likes them. | 她喜歡。

day 29 question 4 reply 6 end 7 award 5 3
A: Find the stove | 找手爐
B: Sit together | 擠在一起
narrator hide: The wind had teeth tonight. The last leaves went over the roof and away. | 今晚的風有牙齒。最後幾片葉子飛過屋頂，走了。
Wen left: I can see my breath. I can see everybody's breath. We look like kettles. | 在下看得見每個人呼的氣，大家像一排茶壺。
Yun right: Then boil. Where's the hand stove? | 那就燒開吧。手爐呢？
Tao left: Somewhere. Find it, or squeeze together? | 在某處。去找，還是大家擠一擠？
narrator dim: Wen found the hand stove in the pickle jar, and did not ask why. | 文硯在醃菜罈裡找到了手爐，沒有問為什麼。
Wen left: It smells of cabbage. It is warm. I accept it. | 有白菜味，但很暖。在下接受了。
narrator dim: They squeezed together under one quilt, with Dun in the middle, and were warm. | 大家擠在一條棉被下，大墩在中間，暖呼呼的。
Dun right: Like a bun. | 像包子。

day 30 question 5 reply 7 end 9 award 5 3
A: Wish on the moon | 對月許願
B: Pack for winter | 收拾過冬
narrator hide: The last night of October. Tomorrow the wind would come from the north for good. | 十月的最後一晚。明天起，北風就不走了。
Tao left: Autumn's nearly finished. It was a good one. | 秋天快結束了。是個好秋天。
Dun right: Chestnuts. Persimmons. No geese. | 栗子。柿子。沒有鵝。
Wen right: There were a great many geese, Dun. | 大墩，鵝可多了。
Dun right: Not near me. | 沒靠近我。
narrator dim: Each of them wished on the moon. Nobody said what. Tao's was probably lunch. | 大家對月亮許了願，誰也沒說。阿桃的大概是午飯。
Tao left: It was dinner, actually. I'm growing up. | 其實是晚飯。我長大了。
narrator dim: They carried the summer stools down, and the winter quilts up. | 他們把夏天的凳子搬下去，把冬天的棉被搬上來。
Yun right: Winter next. Hold on to your tiles, roof. | 冬天要來了。屋頂，瓦片抓牢。
Cat left: Winter may come in. It will wipe its feet. | 准冬天進來。腳要先擦乾淨。
