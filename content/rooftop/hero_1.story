# Hu's story: the boy of the Alley who paints tigers in hot sugar and wants to cook real food.
hero 1

stage 0
backdrop 14
narrator hide: Night in the Alley. Between the skewer stalls, a small boy stirred a tiny pot of sugar. | 巷子的夜裡，串燒攤之間，一個小男孩在攪糖鍋。
Tao left: Wen, look. He's drawing with it. | 文硯你看，他用糖在畫畫。
Hu right: Tiger, ox or rabbit? One copper. Two if you want it roaring. | 老虎、牛還是兔子？一文錢。要會吼的兩文。
Wen left: How does a tiger made of sugar roar? | 糖做的老虎怎麼吼？
Hu right: I roar for it. Loudly. Very loudly, if it's a big tiger. | 我替牠吼。很大聲。大老虎就更大聲。
Tao left: A roaring one, please. | 要一隻會吼的。
narrator dim: A thread of gold ran from his ladle, and a tiger stood up on the stone, whiskers and all. | 金線從勺子流下，石板上站起老虎，連鬍鬚都有。
Hu right: Rrraaar. That one's hot, mind. Wait till it sets. | 吼——小心，還燙。等牠硬了再拿。
Tao left: It's beautiful! How long have you been doing this? | 真漂亮！你做多久了？
Hu right: Since I was six. I'm nine. That's three years of tigers. | 六歲做到現在，我九歲了。做了三年老虎。
Wen left: At ten tigers a night, that is nearly eleven thousand tigers. | 一晚十隻，那差不多是一萬一千隻老虎。
Hu right: Nobody eats them, though. They keep them on the shelf. | 可是沒人吃，都擺在架子上。
Tao left: Why ever not? | 為什麼？
Hu right: Too pretty. People only eat what's ugly. Like skewers. | 太好看了。大家只吃醜的，像串燒。
narrator dim: The skewer seller next door looked up sharply, then nodded. It was true. | 隔壁賣串燒的猛然抬頭，然後點點頭。說得對。
Hu right: I want to make real food. The kind people eat up, and come back for. | 我想做真正的菜。大家會吃光、還會再來的那種。
Tao left: Sugar is real food. You're cooking right now. | 糖就是真的菜。你現在就在煮啊。
Hu right: Sugar's for looking at. I want a wok. A big one. With fire. | 糖是給人看的。我要一口鍋，大的，有火的。
backdrop 1
narrator hide: The next morning he stood in the Hearth's doorway, holding his tiny pot like a lantern. | 隔天早上，他站在老灶房門口，捧著小鍋像提燈。
Hu right: I walked here. Doctor Ma says you cook everything. Teach me. | 我走來的。麻大夫說你什麼都會做。教我。
Dun left: Do you do geese? In sugar? | 你會做鵝嗎？糖做的？
Hu right: Geese are easy. Four strokes and a honk. | 鵝很簡單，四筆加一聲叫。
narrator dim: Dun looked at the sugar goose for a long time, and moved his stool back. | 大墩盯著糖鵝看了好久，把凳子往後挪了。
Tao left: Hu, I could teach you here, at my stove. Or help you set up a stall of your own. | 小虎，我可以在灶前教你，也能幫你自己擺個攤。
A: Learn at her stove | 在灶前學
B: Set up his stall | 幫他擺攤
reply A
Hu right: At your stove! With the big wok and the big fire! | 在你灶前！大鍋大火！
Tao left: With a small knife and a big sack of onions, first. | 先用小刀，切一大袋洋蔥。
Hu right: Onions don't roar. | 洋蔥又不會吼。
Tao left: No, but they make you cry. That's halfway there. | 不會，可是會讓你哭。也算一半了。
Wen left: I shall draw up a timetable. Mornings, onions. Afternoons, more onions. | 我來排課表。上午洋蔥，下午更多洋蔥。
Hu right: And when do I get the fire? | 那什麼時候給我火？
Yun right: When you can cut an onion without cutting the table. | 等你切洋蔥不會切到桌子的時候。
narrator hide: Hu looked at the table. It had been cut a great deal, and not by onions. | 小虎看看桌子。上面刀痕累累，都不是洋蔥切的。
reply B
Hu right: A stall? Mine? With a sign? | 攤子？我的？有招牌的？
Tao left: With a sign. And something that sells while the tigers sit on the shelf. | 有招牌。再加一樣東西，趁老虎在架上時也有得賣。
Hu right: Sugar that people eat. Is there such a thing? | 大家會吃的糖？有這種東西嗎？
Tao left: Sweet rice balls. Hot, in ginger soup. Nobody keeps those on a shelf. | 湯圓。熱的，泡薑湯。沒人會把湯圓擺架上。
Dun left: I'll build the stall. | 攤子我來釘。
Wen left: And I will keep the accounts, which at one copper a tiger will be short. | 帳我來記。一隻老虎一文錢，帳本會很薄。
Cat left: I will sit on the counter. Customers like a cat on a counter. | 我坐在櫃台上。客人喜歡櫃台上有貓。
Hu right: Does the cat cost anything? | 貓要錢嗎？
Cat left: Only fish. Payable daily. | 只收魚，按日支付。

stage 1
backdrop 2
narrator hide: Hu's first week in the Hearth's kitchen went by in onions. | 小虎在老灶房廚房的第一週，全在切洋蔥。
Hu right: Look! Every slice the same. I did it with my eyes shut. | 你看！每片一樣厚。我閉著眼切的。
Tao left: Why were your eyes shut? | 你為什麼閉眼？
Hu right: Onions. | 洋蔥啊。
narrator dim: Then came rice, washed till the water ran clear, then eggs, then the fire at last. | 接著是洗米洗到水清，然後打蛋，最後終於輪到火。
Hu right: The wok is lighter than it looks. No, it isn't. Help. | 鍋比看起來輕。不，沒有。救命。
Dun left: Two hands. Like a drum. | 兩隻手，像抱鼓。
narrator dim: He burned the rice, the eggs and a tea towel. The sugar, he never burned once. | 他燒焦了飯、蛋和一條抹布。糖倒是一次也沒焦過。
Wen left: I have noted that sugar is the one thing he cannot get wrong. | 我記下了：只有糖他不會出錯。
Tao left: Every cook has one thing. Mine is lunch. | 每個廚子都有一樣拿手的。我的是午飯。
backdrop 1
narrator hide: On Sunday Granny came down to the dining room and sat at the corner table. | 星期天婆婆下樓，坐在飯廳角落那桌。
Yun right: So this is the boy. Nine years old, and he wants my kitchen. | 就是這孩子？九歲就想要我的廚房。
Hu left: Only a bit of it. The corner with the small stove. | 只要一點點。有小灶那個角落。
Yun right: Then cook me something in it. Tomorrow, at noon. I'll judge. | 那就用它給我做道菜，明天中午，我來評。
Hu left: What do you want? | 您想吃什麼？
Yun right: Don't ask me. Ask your hands. | 別問我，問你的手。
narrator dim: Hu looked at his hands. One held a ladle, and the other a stick of sugar. | 小虎看看自己的手：一隻拿著勺子，一隻拿著糖棍。
Tao left: So what will it be? A real dish, or your sugar? | 你要做什麼？一道真正的菜，還是你的糖？
A: Cook a real dish | 做一道真菜
B: Paint in sugar | 用糖來畫
reply A
Hu left: A real dish. Noodles. Granny's noodles, from her own recipe book. | 真的菜。麵，婆婆食譜上的麵。
Tao left: Her noodles? Hu, I've been trying those for years. | 她的麵？小虎，我做了好多年都做不像。
Hu right: Then you can help. Two of us is nearly one Granny. | 那你幫我。我們兩個差不多等於一個婆婆。
Yun right: I heard that. | 我聽到了。
narrator dim: That night the kitchen smelt of broth, and a small boy slept on a flour sack. | 那晚廚房飄著湯香，一個小男孩睡在麵粉袋上。
Dun left: He asked me to wake him at dawn. | 他叫我天亮叫醒他。
Wen left: And I am to wake you, Dun, a little before dawn. | 我要在天亮前一點叫醒你，大墩。
Cat left: And I wake everybody. It is my only duty, and I am early. | 而我叫醒所有人。這是我唯一的職責，我向來早到。
reply B
Hu left: Sugar. My hands know sugar. The other things they're still learning. | 糖。我的手認得糖，別的還在學。
Yun right: A sweet? For a lunch? | 拿甜的當午飯？
Hu left: A big one. Bigger than a tiger. | 很大的甜的。比老虎還大。
Tao left: How much sugar do you need? | 你要多少糖？
Hu left: All of it. | 全部。
narrator dim: Wen went pale. He had bought the sugar, and counted every spoon of it. | 文硯臉白了。糖是他買的，每一勺他都數過。
Wen left: All of it is forty pounds. That is the New Year's sugar. | 全部是四十斤。那是過年的糖。
Hu right: Then it'll be a New Year's sweet. | 那就是過年的糖畫。
backdrop 2
narrator hide: Hu worked all night in the kitchen. The whole inn smelt of caramel and worry. | 小虎做了一整夜。整間客棧都是焦糖和擔憂的味道。
Dun left: It's long. It's still going. | 好長。還沒完。
Hu right: It needs a tail. Then the tail needs another tail. | 要有尾巴。尾巴後面還要尾巴。
Tao left: Hu, is that a snake? | 小虎，那是蛇嗎？
Hu right: It's a dragon. It's just not finished having legs yet. | 是龍。只是腳還沒長完。
narrator dim: By dawn it had four legs, two horns and whiskers like the sugar tiger's. | 天亮時牠有了四條腿、兩隻角，鬍鬚跟糖老虎一樣。
Wen left: It is longer than the table. We shall have to eat off the floor. | 比桌子還長。我們只好在地上吃飯了。
Hu right: Or off the dragon. | 或者在龍身上吃。
Dun left: Is it a goose at the end? | 尾巴那頭是鵝嗎？
Hu right: No. That's the tail. Geese don't go on dragons. | 不是，那是尾巴。鵝不會長在龍身上。
Dun left: Good. | 那就好。
narrator hide: He slept with his face on the counter, a sugar whisker stuck to his cheek. | 他趴在櫃台睡著了，臉上還黏著一根糖鬍鬚。

stage 2
backdrop 14
narrator hide: Three days later there was a new stall in the Alley, with a sign Dun had carved. | 三天後，巷子裡多了一個攤子，招牌是大墩刻的。
Hu right: "Hu's Tigers. Also Rice Balls." Is that too long for a sign? | 「小虎糖老虎，兼賣湯圓」。招牌會不會太長？
Wen left: It is two words too long. I have said so twice. | 長了兩個字。我說了兩次了。
Dun left: It fits. I made the sign longer. | 放得下。我把招牌做長了。
narrator dim: The ginger soup steamed. The sugar bubbled. The Cat sat on the counter, as promised. | 薑湯冒著熱氣，糖在冒泡，貓照約定坐在櫃台上。
Hu right: Rice balls! Hot rice balls! With a free tiger if you eat them all! | 湯圓！熱湯圓！吃光送一隻糖老虎！
Ma left: I'll have a bowl. And I'll eat the tiger, Hu. Doctor's orders. | 我來一碗，老虎我也吃，小虎。這是醫囑。
Hu right: You're a doctor. Is sugar good for you? | 您是大夫，糖對身體好嗎？
Ma left: No. But a boy with his own stall is very good for me. | 不好。可是一個有自己攤子的孩子，對我很好。
narrator dim: By midnight the pot was empty, the tigers were gone, and Hu had forty coppers. | 到了半夜，鍋空了，老虎沒了，小虎賺了四十文。
Hu right: Forty! Tao, I'm rich. I can buy the whole Alley. | 四十文！阿桃，我發財了。我能買下整條巷子。
Tao left: Buy more sugar first. The Alley can wait. | 先買糖。巷子可以等。
Hu right: Tomorrow's the lantern night. Everybody in town comes down the Alley. | 明天是燈會，全城的人都會從巷子經過。
Wen left: Then we should make twice as much. Or three times. Let me calculate. | 那我們該做兩倍，或三倍。讓我算算。
narrator dim: Doctor Ma looked up at the sky. The moon had a ring round it. | 麻大夫抬頭看天，月亮起了一圈暈。
Ma left: A ring round the moon. It'll rain tomorrow, as sure as ginger. | 月亮有暈，明天要下雨，跟薑會辣一樣準。
Hu right: Rain melts sugar. Rain melts everything I make. | 雨會把糖淋化。我做的全會化。
Tao left: Or it doesn't rain, and the whole town is hungry. | 也可能不下，全城人都餓著。
Dun left: We could set up under the eaves. Or just make a great many. | 可以擺到屋簷下，或者多做好多好多。
Hu right: Tao? You're a real cook. Which? | 阿桃？你是真廚子。選哪個？
Tao left: It's your stall, Hu. You choose. | 這是你的攤子，小虎。你選。
A: Ready for rain | 準備下雨
B: Make three times more | 做三倍的量
reply A
Hu right: Ready for rain. I'll trust the doctor. Doctors are always gloomy and right. | 準備下雨。我信大夫。大夫總是愁眉苦臉又說中。
Ma left: I'll take that as kindness. | 我就當你是誇我了。
Dun left: I'll bring the big oilcloth. And poles. | 我拿大油布來，還有竿子。
Tao left: And more ginger. Rain makes people want ginger. | 再多拿薑。下雨天大家想喝薑湯。
Hu right: And the tigers? | 那老虎呢？
Tao left: Keep the tigers in a tin. A tiger hates the wet. | 老虎收進鐵盒。老虎最怕濕。
Wen left: I have never heard that of tigers. | 我從沒聽說老虎怕濕。
Tao left: Sugar ones. | 糖做的。
Hu right: Then I'll paint them with umbrellas. | 那我給牠們畫上傘。
narrator hide: Hu painted the first tiger with an umbrella. It looked very sure of itself. | 小虎畫了第一隻撐傘的老虎。牠看起來很有把握。
reply B
Hu right: Three times! It won't dare rain on my lantern night. | 三倍！我的燈會，天才不敢下雨。
Wen left: Three times is a hundred and twenty bowls, and three hundred and sixty balls. | 三倍是一百二十碗，三百六十顆湯圓。
Tao left: Then we'd better start rolling. Everybody wash your hands. | 那快開始搓吧。大家洗手。
backdrop 2
narrator hide: All night the Hearth's kitchen rolled rice balls. Even the Cat helped, by watching. | 老灶房整夜都在搓湯圓。連貓都幫忙：牠在旁邊看。
Dun left: Mine are bigger. | 我的比較大。
Tao left: Yours are the size of plums, Dun. | 大墩，你的跟李子一樣大。
Dun left: People are hungry. | 大家很餓的。
Yun right: Roll them smaller, or they'll sink and sulk at the bottom. | 搓小一點，不然沉到底，在那兒生悶氣。
Hu right: Can a rice ball sulk? | 湯圓會生氣？
Yun right: Everything that's made too big sulks. Ask any oversized dumpling. | 做太大的東西都會生氣。問問哪顆過大的餃子都行。
narrator hide: By dawn there were three hundred and sixty rice balls, and two that were plums. | 天亮時有三百六十顆湯圓，外加兩顆李子大的。

stage 3
backdrop 2
narrator hide: At dawn Hu was already at the small stove, with Granny's recipe book open at her noodles. | 天一亮小虎就在小灶前，書翻到婆婆的麵那一頁。
Hu right: "A handful of flour, water till it's right, salt as you like." That's not a recipe! | 「一把麵粉，水加到對，鹽隨意。」這哪算食譜！
Tao left: It's Granny's. She writes as she cooks: only the parts she's sure of. | 婆婆寫的。她寫字跟做菜一樣：只寫有把握的。
Hu right: How do I know when the water's right? | 我怎麼知道水加到對了？
Tao left: The dough stops sticking to you and starts sticking to itself. | 麵團不黏你，開始黏它自己的時候。
narrator dim: He kneaded. The dough stuck to him, to the board, to the Cat, and then at last to itself. | 他揉啊揉。麵黏手、黏板、黏貓，最後才黏它自己。
Cat left: I am not an ingredient. | 我不是材料。
Hu right: Sorry, Cat. You're a bit floury now. | 對不起，貓掌櫃，你現在有點麵粉了。
Cat left: I am dignified in flour. Carry on. | 我沾了麵粉照樣威風。繼續。
narrator dim: He rolled, folded and cut. The noodles came out thick, then thin, then even. | 他擀、摺、切。麵條先粗，後細，最後總算一樣了。
Dun left: These are good. The first ones are also good. I ate them. | 這些好。前面的也好，我吃了。
Hu right: Dun! Those were the practice ones! | 大墩！那些是練習的！
Dun left: Practice is good too. | 練習的也好吃。
Tao left: Now the broth. Bones since last night. Taste it. What's missing? | 再來是湯。大骨從昨晚熬到現在。嚐嚐，少什麼？
Hu right: Something sharp. Something green. | 少一點嗆的，一點綠的。
Tao left: Spring onion and a little ginger. Your tongue knows more than you think. | 蔥花和一點薑。你的舌頭比你以為的懂得多。
backdrop 1
narrator hide: At noon Granny sat down at the corner table, and everyone pretended not to watch. | 中午婆婆在角落坐下，大家都假裝沒在看。
Wen left: I am not watching. I am counting the ceiling beams, as I often do. | 我沒在看。我在數天花板的樑，我常常這樣。
backdrop goods 13
narrator hide: A bowl of noodles, clear broth, green onion, and one small sugar tiger on the rim. | 一碗麵，清湯，蔥花，碗邊還蹲著一隻小糖老虎。
backdrop 1
Yun right: What's the tiger for? | 老虎做什麼的？
Hu left: For after. In case the noodles aren't good. | 飯後吃的。萬一麵不好吃，還有牠。
narrator dim: Granny ate. She ate slowly, all of it, and drank the broth to the bottom. | 婆婆吃了。慢慢地吃光，湯也喝到見底。
Yun right: Too much salt. | 鹽多了。
Hu left: Oh. | 喔。
Yun right: I always put too much salt. You cooked it exactly like me. Well done. | 我一向放太多鹽。你做得跟我一模一樣。做得好。
narrator hide: Then she ate the tiger too, and Hu ran round the whole dining room roaring. | 然後她把老虎也吃了。小虎繞著飯廳跑，一路大吼。

stage 4
backdrop 1
narrator hide: At noon Hu carried in a dragon as long as the table, on a door Dun had taken off. | 中午小虎端出桌子那麼長的糖龍，墊著一扇門板。
Yun right: That is my pantry door. | 那是我儲藏室的門。
Dun left: I'll put it back. After lunch. | 吃完午飯就裝回去。
Hu left: It's for you, Granny. Because you said ask my hands. My hands said: dragon. | 送您的，婆婆。您叫我問手，我的手說：龍。
narrator dim: Granny looked at the dragon for a long while. The dragon, being sugar, looked back. | 婆婆看了糖龍好一會兒。糖龍是糖做的，也回看她。
Yun right: It's no lunch. But I've never seen a finer thing come out of my kitchen. | 這不是午飯。可我廚房裡從沒出過這麼好的東西。
Hu left: Can you eat it, though? Nobody ever eats them. | 可是您吃得下嗎？從沒人吃我的糖。
Yun right: I'll eat the head, and the whole street can eat the rest. One copper a scale. | 我吃頭，其餘整條街分。一片鱗一文錢。
narrator hide: By evening the dragon had sold, scale by scale, and paid for the New Year's sugar twice. | 傍晚龍一片片賣光了，過年的糖錢賺回了兩倍。

stage 5
backdrop 24
narrator hide: Lantern night. It rained, as Doctor Ma had said, in buckets. | 燈會那晚下起雨來，跟麻大夫說的一樣，傾盆大雨。
Hu right: It's raining! It's raining and we're ready! | 下雨了！下雨了，我們準備好了！
narrator dim: Dun's oilcloth hung over the stall like a great brown wing. Under it, it was dry and warm. | 大墩的油布像褐色大翅膀罩著攤子，底下又乾又暖。
Tao left: Ginger soup! Rice balls! Come in out of the wet! | 薑湯！湯圓！快進來躲雨！
narrator dim: The lantern crowd ran from doorway to doorway, and ended under Hu's oilcloth. | 逛燈會的人東躲西躲，最後全擠進了油布下。
Ma left: I said so. It gives me no pleasure. Well, a little. | 我早說了。我一點也不得意。好吧，有一點。
Hu right: Doctor, have a bowl. On the house. You saved my stall. | 大夫，來一碗，算我的。您救了我的攤子。
narrator dim: The lanterns along the Alley hissed and went out, one by one. | 巷子裡的燈籠一盞一盞嘶嘶作響，滅了。
Wen left: The lanterns are out. Nobody will see the festival. | 燈籠都滅了。燈會沒人看得到了。
Hu right: Then we'll give them lanterns they can eat. | 那我們送他們吃得下的燈籠。
narrator dim: Under the oilcloth Hu painted a lantern in sugar, and held it up to the stall's one lamp. | 小虎用糖畫了一盞燈籠，舉到攤子唯一那盞燈前。
narrator dim: The light came through it, gold and red. Everyone under the oilcloth went quiet. | 燈光透過糖，金黃又透紅。油布下的人全都安靜了。
Dun left: More. Please. | 再做。拜託。
Hu right: A tiger with an umbrella for everybody! And a lantern! | 每人一隻撐傘老虎！再加一盞燈籠！
narrator dim: He painted till the sugar ran out. It rained on, and nobody under the oilcloth went home. | 他一直畫到糖用完。雨一直下，油布下沒有人回家。
Cat left: I am wet on one side. It is the best night of the year. | 我有一邊濕了。這是今年最好的一晚。
Tao left: Hu, your stall held the whole festival. | 小虎，你的攤子撐起了整個燈會。
Hu right: It was only a rainy day. | 只是個下雨天而已。
Yun right: Rainy days are the ones people remember. Mind you keep that oilcloth. | 大家記得的，都是下雨天。那塊油布留好。
narrator hide: Hu kept it. Every year since, the Alley's lantern night has had one stall that stays dry. | 小虎留著了。此後每年燈會，總有個攤子是乾的。

stage 6
backdrop 14
narrator hide: Lantern night came clear and dry. The moon's ring had gone in the night. | 燈會那晚又晴又乾。月暈一夜之間散了。
Ma left: I was wrong. I hope nobody wrote that down. | 我猜錯了。希望沒人記下來。
Wen left: I wrote it down. | 我記下來了。
narrator dim: The whole town came down the Alley, and stopped at the stall with the long sign. | 全城的人走進巷子，停在那個招牌很長的攤子前。
Hu right: Rice balls! Tigers! Dragons! Geese, if you ask! | 湯圓！老虎！龍！要鵝也有！
Dun left: Don't ask. | 別要。
narrator dim: Bowl after bowl went out. Dun's plum-sized rice balls went first, to the hungriest. | 一碗接一碗。大墩李子大的湯圓先賣完，給最餓的。
Tao left: Hu, we're down to the last pot. | 小虎，只剩最後一鍋了。
Wen left: Three hundred and fifty-eight. Fifty-nine. Three hundred and sixty. | 三百五十八、五十九、三百六十。
narrator hide: The last rice ball went out. The last tiger went out. The pot was scraped clean. | 最後一顆湯圓、最後一隻老虎都賣了。鍋刮得精光。
Hu right: Sold out. All of it. Everybody ate everything. | 賣光了。全部。大家全吃光了。
Yun right: Then you've made real food, boy. Real food runs out. | 那你做的就是真正的菜了，孩子。真正的菜會賣光。
Hu right: But I didn't keep one for myself. | 可是我自己一顆都沒留。
Tao left: Nor do we, ever. Come home, I'll make you lunch. | 我們也從來不留。回家吧，我做午飯給你吃。
Cat left: He may have my fish. Once. Do not tell anyone. | 他可以吃我的魚。一次。別跟別人說。
narrator hide: They walked home with an empty pot, a long sign and a small boy asleep on Dun's shoulder. | 他們提著空鍋扛著招牌回家，小虎睡在大墩肩上。
