# Oasis: Dun's old road, the caravan master who still calls him little, and the wages he left behind.
person 80 Tuo | Tuo | 駝姐

story 24

chapter 0
backdrop 6
narrator hide: Below the mountain the green ran out, and then the road was sand for three days. | 下了山，綠意越來越少，接著是整整三天的沙路。
Wen left: Dun, I have finished the Book of Rites. May I have the Book of Songs, please? | 大墩，《禮記》讀完了。麻煩給在下《詩經》。
Dun right: Left side. Under the water. | 左邊。水底下。
Tao right: Granny, it's so hot! Is there a town? Is there shade? Is there a melon? | 婆婆，好熱！有鎮嗎？有樹蔭嗎？有瓜嗎？
Yun right: Ask Dun. It's his road. | 問大墩。這是他的路。
Dun right: Over the next dune. Trees, a pool, and Tuo. | 下個沙丘後面。有樹，有水，有駝姐。
Wen left: Who is Tuo? | 駝姐是誰？
Dun: You'll hear her. | 你會聽見她的。
backdrop 31
narrator hide: Over the dune lay a pool, green trees around it, and a long low inn full of camels. | 沙丘那邊一池水，綠樹環繞，長長的客棧擠滿駱駝。
narrator: A small woman came out of the inn, shading her eyes, and then she shouted. | 客棧走出一個矮個子女人，手搭涼棚一望就大喊。
Tuo right: LITTLE DUN! | 小墩！
Wen left: ...Little? | ……小？
narrator dim: She ran at Dun and hugged him round the middle, which was as high as she could reach. | 她衝過去抱住大墩的腰，她也只搆得到那裡。
Tuo right: Seven years! Not a word! Not one letter! I ought to feed you to the camels! | 七年！一句話沒有！一封信也沒有！該拿你餵駱駝！
Dun left: Hello, Tuo. | 駝姐好。
Tuo: "Hello, Tuo." Seven years, and that's his letter. Come in, all of you. | 「駝姐好。」七年了，這就是他的信。都進來吧。

chapter 1
backdrop 31
narrator hide: Tuo had led caravans across the sand for thirty years. Now she kept the inn at the well. | 駝姐帶商隊走沙漠三十年，如今守著井邊的客棧。
Tuo right: He came to me at sixteen, the size of a door already, and he ate for four. | 他十六歲來找我，就像扇門那麼大，飯量頂四個人。
Tao left: He still eats for four! Sometimes five! | 他現在還是一個頂四個！有時五個！
Tuo: Best guard I ever had. Never lost a box. Never said ten words in a row either. | 我帶過最好的鏢師。一箱沒丟過，也沒連說十個字。
Wen right: Madam, I have known him a long while, and he has said eleven. | 夫人，在下認識他這麼久，他才說過十一個字。
Dun right: Twelve. | 十二個。
Yun right: Your kitchen's cold, Tuo. Where's your cook? | 駝姐，你廚房的火是冷的。廚子呢？
Tuo: Gone east with the spring caravan. The autumn one comes in three days, forty camels. | 跟春天的商隊往東了。秋隊三天後到，四十頭駱駝。
Tao left: Forty camels! What do camel drivers eat? | 四十頭駱駝！趕駱駝的吃什麼？
Tuo: Fruit, for the road. Cake, for the pack. And something cold, with ice in it. | 路上吃水果，行囊裡帶糕，再來點冰涼的，要加冰。
Tao: Ice? Out here? | 冰？在這裡？
Tuo: Cut from the pool in winter, and kept in the cellar under the sand. | 冬天從池裡鑿的，藏在沙底下的地窖裡。
narrator dim: Behind the inn grew melons, grapes and pears, and the vines hung down to the water. | 客棧後頭種著瓜、葡萄和梨，藤蔓一直垂到水面。
Tuo: Pick them bare at breakfast, and they're full again by lunch. It's the well. | 早上摘光，午飯前又長滿了。是這口井的功勞。
Tao: Granny! I want to live here! | 婆婆！我想住在這裡！
Yun right: You say that everywhere there's fruit. | 有水果的地方你都這麼說。

chapter 2
backdrop 2
narrator hide: The first camel drivers came in early, hot and dusty, and asked for fruit. | 頭一批趕駱駝的早到了，又熱又滿身沙，要吃水果。
Tao left: Two fruits a plate! Melon and grape. Grape and melon. It's all the same! | 一盤兩樣水果！瓜配葡萄，葡萄配瓜，都一樣！
Tuo right: It's not the same at all. Which do they eat first? | 一點都不一樣。他們先吃哪樣？
Tao: Does it matter? | 有關係嗎？
Tuo: To a camel driver. The first fruit is the road ahead, the second is home. | 對趕駱駝的有。先吃的是前面的路，後吃的是家。
Tuo: A man going west eats melon first, for the long sand, and grapes for home. | 往西去的先吃瓜，走長沙路，再吃葡萄，想家。
Wen right: And a man going east? | 往東的呢？
Tuo: The other way round. Ask them where they're going, and lay it in that order. | 反過來。問他們往哪走，照順序擺。
Tao left: Wen! Ask everyone where they're going! | 文硯！問問大家要去哪裡！
Wen right: "Where are you going?" is the first question of philosophy. Gladly. | 「往何處去」乃哲學第一問。樂意之至。
narrator dim: Wen asked. He was told about the road, the weather, and three sons who never wrote. | 文硯去問，聽了路況、天氣和三個不寫信的兒子。
Wen: Table two, west. Table five, east. Table seven is not going anywhere until dinner. | 二桌往西。五桌往東。七桌晚飯前哪兒都不去。
Tuo right: That's a camel driver. | 那才是趕駱駝的。
narrator dim: The drivers ate the road first and home second, and looked much happier. | 趕駱駝的先吃路，再吃家，臉色好多了。
Tao left: Dun, which do you eat first? | 大墩，你先吃哪樣？
Dun right: Both. At once. | 兩樣。一起。

chapter 3
backdrop 31
narrator hide: In the heat of the afternoon, Wen studied in the shade of a camel. | 午後最熱的時候，文硯躲在一頭駱駝的影子裡讀書。
Wen left: "The Master said: to learn, and to practise what is learned..." Dun, my essay. | 「子曰：學而時習之……」大墩，我的文章。
Dun right: Here. | 這兒。
narrator dim: The camel turned its head, took the essay gently from Wen's hand, and ate it. | 駱駝轉過頭，輕輕從文硯手上叼走文章，吃了。
Wen: It ate my essay! Three hundred words, Dun! The only ones I had left! | 牠吃了在下的文章！三百字啊！僅剩的三百字！
Dun: It liked it. | 牠愛吃。
Wen: ...Did it? | ……是嗎？
narrator dim: The camel chewed slowly, thought about it, and burped. | 駱駝慢慢嚼，想了想，打了個嗝。
Tao right: That's a good mark, Wen! That's better than a quarter cup! | 文硯，這分數不錯！比四分之一杯還好！
Wen: Fortunately it was short. I know every word of it by heart. | 幸好夠短，在下一字不漏背得出來。
Yun right: Then write it out again, and keep it away from the camels. | 那就重抄一遍，離駱駝遠一點。
Tuo right: And from the goats. And from the drivers. The drivers are worse. | 也離羊遠點。離趕駱駝的也遠點，他們更糟。
Tao left: Tuo, the ice! Can I take ice for the drinks? | 駝姐，冰！飲料能加冰嗎？
Tuo right: Raisins in the yellow one, ice in the red one. Never the other way round. | 黃的加葡萄乾，紅的加冰。千萬別弄反。
Tao: Why not? | 為什麼？
Tuo: The drivers will tell you why, for an hour, and none of them will agree. | 趕駱駝的會講一個時辰給你聽，誰也不同意誰。

chapter 4
backdrop 2
narrator hide: For the packs, Tuo steamed a cake of nuts, raisins and honey, heavy as a brick. | 駝姐用堅果、葡萄乾和蜜蒸了一塊糕，重得像磚。
Tuo right: A caravan cake. It keeps a month, and nothing can bite through it but a driver. | 商隊糕。放一個月不壞，除了趕駱駝的誰也咬不動。
Dun left: Not wolves. I tried. | 狼也咬不動。我試過。
Wen right: You tried to feed it to a wolf? | 你拿去餵狼？
Dun left: To hit one. | 拿去打狼。
Tao right: How big a slice? | 切多大一塊？
Tuo right: Two slices for a short road, three for a long one. Ask where they're going. | 短路兩片，長路三片。問他們要去哪裡。
Wen right: Again? I have only just stopped asking! | 又要問？在下才剛問完！
narrator dim: Tao cut the cake, and laid two slices or three on each plate, by the road ahead. | 阿桃切了糕，照前面的路，每盤擺兩片或三片。
Tao left: This one's going all the way to the sea. Three, and a spare! | 這位要一路走到海邊。三片，再多給一片！
Tuo right: A spare! Yun, your girl gives cake away. | 多給一片！雲姐，你家丫頭會白送糕。
Yun right: She gives everything away. Food, hope, my best pans. | 她什麼都送。吃的、希望、我最好的鍋。
Tuo: Does she charge anyone at all? | 她收過誰的錢嗎？
Yun: Wen does that. Wen charges for her, and apologises. | 文硯收。文硯替她收，還一邊道歉。
Wen left: That will be four coins, with my deepest regrets. | 一共四文，在下深表歉意。
narrator dim: The drivers paid, laughing, and packed the cake away like treasure. | 趕駱駝的笑著付錢，把糕當寶貝似的收進行囊。

chapter 5
backdrop 18
narrator hide: That night Tuo brought out a little wooden box, and set it down by the fire. | 那夜駝姐拿出一個小木匣，擱在火邊。
Tuo right: His wages. Seven years I've kept them. He went in the night, and never took them. | 他的工錢。我留了七年。他半夜走的，錢沒拿。
Tao left: He went in the night? | 他半夜走的？
Tuo: After our last run. We looked for him a whole year. Then we thought he'd gone home. | 跑完最後一趟。我們找了一整年，以為他回家了。
Tuo: Does he ever say why he went? | 他說過為什麼走嗎？
Tao: He told me once. But that's his to tell, not mine. | 他跟我說過一次。可那該他自己說，不該我說。
Tuo: ...You're a good girl. Is he happy? At your inn? | ……你是個好姑娘。他在你店裡，快活嗎？
Tao: He lifts the doors and carries the books and eats for four. I think so. | 他抬門板、扛書、一個頂四個地吃。我想是快活的。
Wen right: He told me he would miss me. It was the longest speech of his life. | 他說過會想在下。那是他這輩子最長的一段話。
Tuo: Then he's happy. He only ever talked when he was. | 那他就是快活。他只有快活的時候才說話。
narrator dim: Across the fire, Dun had gone very still, and was looking at the box. | 火堆那頭，大墩一動也不動，盯著那個木匣。
Tuo: It's yours, Little Dun. Take it. | 小墩，這是你的，拿去。
Dun left: Not yet. | 還不要。
Tuo: Why ever not? | 為什麼不要？
Dun: Didn't earn the last one. | 最後一趟，我沒掙到。
narrator hide: He said nothing more, and Tuo, who knew him, asked nothing more. | 他沒再說話。駝姐懂他，也沒再問。

chapter 6
backdrop 31
narrator hide: In the morning, wild geese came down on the pool, on their way south for the winter. | 早上，一群南飛過冬的大雁落在池子上。
Tao left: Dun, the water jars! Dun? Where's Dun? | 大墩，水罈！大墩？大墩呢？
Wen right: He is on the roof. He says the view is better. | 他在屋頂上。他說那裡風景比較好。
Tuo right: On the roof? He used to fill forty jars before breakfast. | 屋頂上？他以前早飯前就能挑滿四十罈水。
narrator dim: A goose lifted its head, looked at the roof, and hissed. Dun climbed a little higher. | 一隻雁抬頭望著屋頂嘶了一聲。大墩又往上爬了點。
Tuo: ...Little Dun. Is it the geese? | ……小墩。是大雁嗎？
Dun left: Geese. | 是鵝。
Tuo: These are wild geese. They're only passing through. | 這是野雁，只是路過。
Dun: So was the other one. | 那隻也是路過。
Tuo: The other... the farmyard! The wedding run! Oh, Dun. Was that why? | 那隻……農家那隻！送嫁妝那趟！哎，就為這個？
Dun: Two hundred pieces. I lost every one. | 兩百件。我一件也沒保住。
Tuo: Dun, you great lump. Ying wasn't even cross with you! Not for long! | 大墩，你這個大傻個。英子根本沒怪你！沒怪多久！
Dun: She cried. | 她哭了。
Tuo: She cried because you'd gone. She married her herder, and lives on the steppe now. | 她哭是因為你走了。她嫁給那個牧人，住在草原上。
Tao left: The steppe! Granny, is that our way? | 草原！婆婆，那是我們要走的路嗎？
Yun right: It is now. | 現在是了。

chapter 7
backdrop 2
narrator hide: At dusk the autumn caravan came in: forty camels, and every driver hungry. | 傍晚秋天的商隊到了：四十頭駱駝，個個餓壞了。
Tao left: Fruit! Cake! Drinks! Wen, ask them all where they're going! | 水果！糕！飲料！文硯，問問大家要去哪裡！
Wen right: Everyone is going north, to the steppe. It makes the sums very simple. | 全都往北去草原。算起來非常簡單。
Tuo right: Then melon first, three slices each, and ice in the red! | 那就先上瓜，每人三片糕，紅的加冰！
narrator dim: Dun came down from the roof, and carried in the ice, and did not look at the pool. | 大墩從屋頂下來，把冰搬進來，看都不看池子一眼。
Yun right: Tell me the melon, Tao. I can't taste it. | 阿桃，瓜怎麼樣？說給我聽。我嚐不出。
Tao left: It's cold and sweet, Granny, like drinking a well with a spoon. | 又冰又甜，婆婆，像拿湯匙喝一口井。
Yun: And the cake? | 糕呢？
Tao: Like a hug from somebody short and strong. | 像被一個矮個子用力抱了一下。
Tuo right: That's me! She's describing me! | 那是我！她在說我！
Yun right: She does that. She once told me I was like old vinegar. | 她常這樣。她還說過我像一罈老醋。
narrator dim: The drivers ate till the stars came out, and then sang songs about camels. | 趕駱駝的一直吃到星星出來，然後唱起駱駝的歌。
Wen left: Every song is about a camel who leaves home and comes back. | 每首歌都在唱一頭駱駝離家又回來。
Tuo right: Every song is about a camel, and every camel comes back. That's a caravan. | 每首都唱駱駝，每頭駱駝都會回來。這就是商隊。
Dun right: Not every one. | 不是每頭。
Tuo right: Every one we count, Little Dun. And we still count you. | 我們點過名的每一頭都會，小墩。我們還在點你。

chapter 8
backdrop 31
narrator hide: The next morning the caravan was loaded for the steppe, and Tuo had a problem. | 隔天早上，商隊裝好貨要去草原，駝姐卻有個難題。
Tuo right: My guard's gone and married a girl in the melon rows. Forty camels and no guard. | 我的鏢師娶了瓜田的姑娘。四十頭駱駝，沒有鏢師。
Tao left: Dun's a guard! He's the best guard you ever had! You said! | 大墩就是鏢師！他是你帶過最好的！你說的！
Dun right: Was. | 以前是。
Tuo: Still are, by the size of you. There's a parcel for Ying in the packs, too. | 看你的塊頭，現在也是。行囊裡還有英子的包裹。
Dun: What if I lose it? | 萬一我弄丟了呢？
Yun right: Then you'll lose it with all of us there. Which is quite different. | 那也是當著我們大家的面弄丟的。那可不一樣。
Wen left: Dun, I shall count the boxes every night. I am very good at counting boxes. | 大墩，在下每晚清點箱子。在下最會點箱子了。
Tao right: And I'll cook for the whole caravan! Lunch on camels! | 我替整個商隊做飯！在駱駝上吃午飯！
Dun: ...All of you? | ……你們全都去？
Tao: We're going that way anyway, silly. | 傻瓜，我們本來就要往那走。
narrator dim: Dun looked at the camels for a long time, and then at Tao, and then at the pool. | 大墩看了駱駝很久，又看看阿桃，再看看池子。
Dun right: Yes. | 好。
Tuo right: Then open your wages box. Not for the coins. Look at what's on top. | 那就打開你的工錢匣。不是看錢，看最上面。
narrator dim: Dun opened the box. On top of the coins lay a white shard of porcelain, on a red string. | 大墩打開木匣。銅錢上擱著一片白瓷，繫著紅繩。
Dun left: That's hers. | 這是她的。

chapter 9
backdrop 6
narrator hide: The caravan set out north, forty camels long, with Dun walking at its head. | 商隊往北出發，四十頭駱駝，大墩走在最前頭。
Wen left: Dun, why is there a piece of broken plate in your wages? | 大墩，你的工錢裡怎麼有片破盤子？
Dun right: Don't know. | 不知道。
Tuo right: Ying sent it after you went. Ask her what it means. She'll tell you. | 你走後英子寄來的。什麼意思，你去問她，她會說。
Wen left: Madam, is it a bad sign? A broken plate? | 夫人，這是壞兆頭嗎？破盤子？
Tuo right: Ask Ying. | 問英子。
Yun right: Tuo, you old camel. You know exactly what it means. | 駝姐，你這頭老駱駝。你明明知道什麼意思。
Tuo: I do. And I've waited seven years to see his face when he hears it. | 我知道。我等了七年，就想看他聽到時的臉。
narrator dim: Wen rode a camel and read the Book of Songs. The camel read it too, over his shoulder. | 文硯騎著駱駝讀《詩經》。駱駝也從他肩後跟著看。
Wen left: Dun, this camel is looking at my essay again. | 大墩，這頭駱駝又在看在下的文章了。
Dun right: It's a critic. | 牠是評論家。
Wen: It is the first critic to ask for more. | 頭一位想要再來一份的評論家。
Tao left: Dun, you said more words today than all last year! | 大墩，你今天說的話比去年一整年還多！
Dun right: It's my road. | 這是我的路。
Yun right: Tao. Have you got your coat? The steppe's cold at night. | 阿桃，外套帶了嗎？草原夜裡冷。
Tao left: It's on a camel, Granny! The camel's wearing it! | 在駱駝上，婆婆！駱駝穿著呢！
narrator hide: And it was: the camel looked very warm, and very pleased with itself. | 真的是。那頭駱駝看起來又暖和，又得意。
