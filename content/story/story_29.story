# Pearl: the capital in winter, noodles for candidates, and a quiet old man in the corner.
person 82 Zhu | Zhu | 珠娘
person 83 Mo | Mo | 老墨
person 84 Gu | Gu | 顧秀才

story 29

chapter 0
backdrop 6
narrator hide: Winter came down the road with them, and at the end of the road stood the capital. | 冬天跟著他們一路走，路的盡頭就是京城。
backdrop 34
narrator: Snow on golden roofs, a hundred thousand chimneys, and every one of them cooking. | 金色屋頂積著雪，十萬根煙囪，根根都在煮飯。
Tao left: Granny, look! I'm wearing my coat! A good warm one! Nobody told me to! | 婆婆，你看！我穿著外套！又好又暖！沒人叫我穿！
Yun right: I noticed. I shall write it down somewhere. | 看見了。我找個地方記下來。
Wen left: Forty thousand candidates. Three days. One list. I believe I may be sick. | 四萬考生，三天，一張榜。在下好像要吐了。
Dun right: Not on the books. | 別吐在書上。
narrator dim: Dun had carried Wen's books over a mountain and a desert. They were his now, a little. | 大墩扛書翻山越漠，這些書也算有點是他的了。
Tao left: First we need a kitchen. Where do candidates eat? | 先找個廚房。考生都在哪兒吃飯？
Yun right: At the Pearl, by the examination hall. Unless Zhu has finally sold it. | 貢院旁的明珠樓。除非珠娘終於把它賣了。
narrator dim: The Pearl was three floors of noodles, and every table was full of young men reading. | 明珠樓三層樓全是麵，每桌都坐滿讀書的年輕人。
Zhu right: Next! Sit, eat, go! Next... Yun? Forty years, and you just walk in? | 下一位！……雲姐？四十年了，說來就來？
Yun left: I walked out. It seemed only fair to walk back in. | 當年我是走出去的，走回來也公平。
Zhu: I've one kitchen and forty thousand candidates. Can that girl cook? | 我一個廚房，四萬個考生。那丫頭會做菜嗎？
Tao left: I can cook for forty thousand! Well, one at a time. | 四萬個我也餵得飽！一個一個來就是。
Wen right: And I... have an examination to sit. For the fifth time. | 在下……要去應試。第五次。
Zhu: Fifth! Then you'll want the bitter-melon soup. Everybody does, the fifth time. | 第五次！那你得喝苦瓜湯。考到第五次的都喝。

chapter 1
backdrop 2
narrator: Zhu's kitchen ran on noodles: peas and minced pork, or beef, and chili for the brave. | 珠娘的廚房靠麵：豌豆肉末或牛肉，敢吃的加辣。
Zhu right: Topping in the pot, noodles in the bowl, topping on the noodles. Chili only if asked. | 澆頭下鍋，麵下碗，澆頭蓋上去。要辣才加辣。
Tao left: Only if asked? I'd give everybody chili. Chili's cheerful! | 要了才加？我想人人都給辣。辣多開心！
Zhu: Give a nervous boy chili, and he'll write his essay with his tongue out. | 給緊張的書生吃辣，他會吐著舌頭寫文章。
narrator dim: Tao cooked. The bowls went up three floors, and came back down empty. | 阿桃動手了。一碗碗麵送上三樓，空碗又送下來。
Zhu: I can tell who'll pass by how they eat. Watch. That one, slurping? He'll pass. | 看人吃麵，就知道誰會考中。那個大口吸的？中了。
Tao: And that one, reading while he eats? | 那個邊吃邊看書的呢？
Zhu: Fail. His noodles are cold, and so is his essay. | 落榜。麵涼了，文章也是涼的。
Tao: And Wen? | 那文硯呢？
narrator dim: In the corner, Wen was counting his noodles. He had reached two hundred and six. | 角落裡，文硯在數麵條，已經數到兩百零六根。
Zhu: Hm. | 嗯……
Tao: "Hm"? What does "hm" mean? | 「嗯」？「嗯」是什麼意思？
Zhu: I've never seen anybody count them. I shall have to think about him. | 我從沒見過有人數麵條。他我得再想想。
Wen left: Two hundred and nine. Zhu, your bowls are remarkably consistent. | 兩百零九根。珠娘，你每碗都分毫不差。
Zhu: ...That one will come first, or not at all. | ……這個不是頭名，就是落榜。
Yun left: Somebody said that about me once. In the palace kitchen, forty years ago. | 四十年前在御膳房，也有人這麼說我。

chapter 2
backdrop 3
narrator: Late that night, when the candidates had gone, one guest was still in the corner. | 夜深了，考生都走了，角落還坐著一位客人。
narrator dim: An old man in a plain grey coat, eating bitter-melon soup one spoon at a time. | 一個穿灰布袍的老人，一匙一匙喝著苦瓜湯。
Tao left: Zhu, who's that? He's been on the same bowl for an hour. | 珠娘，那是誰？一碗湯喝了半個時辰。
Zhu right: Him? He comes every winter, at examination time. Never says his name. Tips well. | 他？每年冬天考試時都來。不說名字，賞錢大方。
Zhu: Forty years he's been coming. I've stopped asking. | 來了四十年。我早就不問了。
narrator dim: Granny looked at the corner for a long moment, and said nothing at all. | 婆婆朝角落看了好一會兒，一句話也沒說。
Tao: I'll take him some noodles. Nobody should eat only bitter melon. | 我給他送碗麵去。誰都不該只喝苦瓜湯。
narrator dim: Tao took him a bowl of beef noodles, with a little chili, just in case. | 阿桃端去一碗牛肉麵，加了一點點辣，以防萬一。
Tao: Here! It's on the house. Well, on Zhu's house. | 請！不收錢。呃，是珠娘不收錢。
Mo right: I didn't order this. | 我沒點這個。
Tao: No, but you looked as if you wanted lunch. | 沒點，可是你看起來想吃午飯。
Mo: It's midnight. | 現在是半夜。
Tao: Lunch is whenever you're hungry. That's the rule at our inn. | 餓了就是午飯時間。這是我們客棧的規矩。
Mo: ...The beef is cut across the grain. Who taught you that? | ……牛肉是逆著紋切的。誰教你的？
Tao: My granny. She's over there, pretending not to look. What's your name? | 我婆婆。她在那邊，假裝沒在看。你叫什麼？
Mo: Mo. Just Mo. Thank your granny for the knife work. | 老墨。叫老墨就好。替我謝謝你婆婆的刀工。
narrator hide: He ate every noodle, left a silver coin under the bowl, and was gone into the snow. | 他吃光了每根麵，碗底壓了塊碎銀，走進雪裡。

chapter 3
backdrop 2
narrator: Before the examination, every candidate in the capital eats bitter-melon soup. | 考前，京城每個考生都要喝一碗苦瓜湯。
Zhu right: "Eat the bitterest of bitters, and rise above the rest." Old saying. Terrible soup. | 「吃得苦中苦，方為人上人。」老話。湯難喝極了。
Wen left: I have eaten it four times. I rose above nobody. | 在下喝了四次，一次也沒成人上人。
Tao right: Then it wasn't bitter enough! Or too bitter. Which? | 那是不夠苦！還是太苦？哪一個？
Wen: Too bitter. I cried into it, and then it was salty as well. | 太苦了。在下哭進湯裡，結果又苦又鹹。
narrator dim: Tao cooked the soup base, put in the melon, and let the pot cook on by itself. | 阿桃熬好湯底，下了苦瓜，讓鍋自己慢慢煮。
Yun left: Don't fight the bitter. Give it something to be bitter next to. | 別跟苦打架。給它找個伴。
Tao: Like what? | 找什麼伴？
Yun: A friend who's sweet. Pork ribs. A little rock sugar. Patience. | 甜一點的朋友。排骨，一點冰糖，還有耐心。
narrator dim: The pot bubbled. The bitter went mellow, then kind, then almost cheerful. | 鍋咕嘟咕嘟。苦味變醇，變溫和，幾乎有點開心了。
Tao: Wen! Taste! It's still bitter, but it's on your side. | 文硯！嚐嚐！還是苦，不過是站你這邊的苦。
Wen left: ...It is bitter. But it is not sad. | ……是苦的。可是不傷心。
Wen: I do not feel above anybody. I feel I might manage a second bowl. | 在下沒覺得高人一等。倒覺得能再喝一碗。
Zhu right: A second bowl? Nobody has ever wanted a second bowl. | 再一碗？從來沒人要第二碗。
Dun left: Me too. Bitter's fine. | 我也要。苦沒關係。
Zhu: Then I'll have to change the saying. Eat the bitterest of bitters, and have another. | 那我得改改老話：吃得苦中苦，再來一碗。

chapter 4
backdrop 3
narrator: Every night Wen studied at the Pearl's last table, until the candle gave up. | 每晚文硯都在明珠樓最後一桌讀書，讀到蠟燭投降。
Wen left: Dun, the Book of Rites. The green one. No, the other green one. | 大墩，《禮記》，綠皮的。不，另一本綠皮的。
Dun right: This one? | 這本？
Wen: It is upside down, but yes. | 拿反了，不過就是它。
narrator dim: Dun did not read much, but he knew every book by its weight. He had carried them far. | 大墩不太識字，可每本書多重他都知道。
Wen: Ask me something. Anything. Open it anywhere. | 考考在下。隨便翻一頁，隨便問。
Dun: Page forty. This word? | 第四十頁。這個字？
Wen: "Benevolence." The sage says a ruler must feed his people before he teaches them. | 「仁」。聖人說，治民要先讓百姓吃飽，再教化。
Dun: Tao says that. | 阿桃也這麼說。
Wen: Tao says "lunch first". It is... not entirely different, now that you mention it. | 阿桃說「先吃午飯」。這麼一說……倒也差不多。
Tao right: Did somebody say lunch? | 有人說午飯嗎？
Wen: Not now, Tao. I am with the sages. | 等等，阿桃。在下正跟聖人在一起。
Tao: Do the sages want noodles? | 聖人要吃麵嗎？
Wen: The sages have been dead two thousand years. | 聖人死了兩千年了。
Tao: Then they must be starving. I'll make a big pot. | 那他們一定餓壞了。我煮一大鍋。
narrator hide: Wen studied till dawn. The sages ate nothing, so Dun ate theirs. | 文硯讀到天亮。聖人沒吃，大墩替他們吃了。

chapter 5
backdrop 2
narrator: Zhu's best dish took two pots: one poured into the other, just when both were done. | 招牌菜要兩口鍋：兩鍋都好了，一鍋倒進另一鍋。
Zhu right: Too early, and it's soup. Too late, and it's glue. Just right, and it's a wedding. | 倒早了成湯，倒晚了成漿糊，剛好就是好姻緣。
Tao left: How do you know when? | 怎麼知道什麼時候倒？
Zhu: Your granny knew. She'd pour with her eyes shut. Showing off. | 你婆婆知道。她閉著眼倒。愛現。
Tao: Zhu, how do you know Granny? | 珠娘，你怎麼認識我婆婆的？
Zhu: We were girls in the palace kitchen together. I peeled. She cooked. | 我們年輕時一起在御膳房。我削皮，她掌勺。
Tao: The palace! Granny cooked for the Emperor? | 皇宮！婆婆給皇上做過菜？
Yun left: For his father. He ate like a sparrow, and complained like a goose. | 給他爹做的。吃得像麻雀，抱怨起來像鵝。
Zhu: They'd have made her the great cook. She packed her knives and walked out. | 本來要讓她當御廚。她收了刀就走了。
Tao left: Why? | 為什麼？
Yun right: A hundred cooks, a hundred and eight dishes a day, and nobody ever had lunch. | 一百個廚子，一天一百零八道菜，沒人吃過午飯。
Yun: I wanted a fire and somebody glad to see me. So I found a ruin and called it the Hearth. | 我要的是爐火和笑臉，就找間破屋叫老灶房。
Tao: Granny... you never said. | 婆婆……你從沒說過。
Yun: You never asked. You were always asking about lunch. | 你從沒問過。你只問午飯。
narrator dim: The two pots were done. Tao poured without looking, and it came out just right. | 兩鍋都好了。阿桃看也不看就倒，剛剛好。
Zhu right: Showing off. Just like her. | 愛現。跟她一個樣。

chapter 6
backdrop 1
narrator: The examination lasts three days and two nights, each candidate locked in a cell. | 考試三天兩夜，每個考生鎖在一間號房裡。
Wen left: A cell a yard wide. One board to sit on, one board to write on. One candle. | 號房三尺寬。一塊板坐，一塊板寫，一根蠟燭。
Tao right: And the kitchen? | 那廚房呢？
Wen: There is no kitchen, Tao. One brings a basket. Last time I brought nine books and an egg. | 沒廚房，自帶籃子。上回在下帶了九本書和一顆蛋。
Tao: One egg! For three days! | 一顆蛋！吃三天！
Wen: It was a large egg. | 是顆大蛋。
narrator dim: Tao took the basket away from him, and put the books back on Dun. | 阿桃把籃子搶過來，把書又放回大墩身上。
Tao: Day one: cold noodles, with the topping on the side. Day two: buns. | 第一天：涼麵，澆頭另裝。第二天：包子。
Tao: Day three: flatbread, the Hearth way, in case you miss home. | 第三天：老灶房的燒餅，怕你想家。
Wen: Tao, the rules allow one basket, of one size. | 阿桃，規定只准一個籃子，大小有限。
Dun left: I'll pack it. | 我來裝。
narrator dim: Dun packed it as he had packed for the caravans: everything fitted, nothing rattled. | 大墩照押商隊的裝法：樣樣放得下，一件不晃。
Yun right: Put a coat in. The cells are colder than a moneylender's heart. | 放件外套進去。號房冷得像放債人的心。
Wen left: Madam, a coat will not fit. | 老夫人，外套放不進去。
Yun: Then wear it. | 那就穿在身上。
narrator hide: So Wen would wear two coats, one of them Dun's, which came down to his ankles. | 文硯只好穿兩件外套，一件是大墩的，拖到腳踝。

chapter 7
backdrop 34
narrator: On the last night, Wen sat outside the Pearl in the snow, and could not sleep. | 考前最後一晚，文硯坐在門口雪裡，睡不著。
Dun right: Cold. | 冷。
Wen left: Dun. I have failed four times. Each time I knew the answers, and each time I froze. | 大墩。在下落榜四次。每次都會答，每次都僵住。
Dun: Cold does that. | 冷就會這樣。
Wen: Not that kind of freezing. The other kind. The brush stops, and the page stays white. | 不是那種僵。是另一種：筆停了，紙一片白。
Dun: Like geese. | 像看到鵝。
Wen: ...Yes. Exactly like geese. | ……對。就像看到鵝。
Dun: What do I do, with geese? | 我看到鵝，都怎麼辦？
Wen: You hide behind Tao. | 你躲到阿桃後面。
Dun: So. | 所以。
narrator dim: Wen thought about this for a long time. It was a short argument, and he could find no flaw. | 文硯想了很久。這番話很短，他挑不出毛病。
Wen: You mean that Tao cannot come in with me, but her cooking can. | 你是說，阿桃進不去，她做的飯進得去。
Dun: Mm. | 嗯。
Tao right: Wen? Dun? You'll catch your deaths! Come in, there's soup! | 文硯？大墩？會凍壞的！進來，有湯！
Wen left: Tao. When the page goes white, I shall eat a bun. | 阿桃。等紙一片白，在下就吃個包子。
Tao: That's the most sensible thing you've ever said. | 這是你說過最有道理的一句話。

chapter 8
backdrop 35
narrator: At dawn forty thousand candidates queued at the gate of the examination hall. | 天剛亮，四萬考生在貢院門口排隊。
narrator dim: Each had a basket, a lamp, and the face of a man about to have a tooth out. | 人人提著籃子和燈，臉色像要去拔牙。
Wen left: Brushes, ink, inkstone, candle, basket, coat, coat. Everything. | 筆、墨、硯、燭、籃子、外套、外套。齊了。
Tao right: And your name? You need your name! Have you got your name? | 名字呢？名字要帶！帶了沒？
Wen: Tao, I always have my name. It is the one thing I have never lost. | 阿桃，名字一直帶著。這是在下唯一沒丟過的東西。
Yun right: Wen. Don't write to please the examiners. Write to feed them. | 文硯。別寫來討考官歡心。寫來餵飽他們。
Wen: Feed them, Madam? | 餵飽他們，老夫人？
Yun: They read forty thousand essays. Give them one that tastes of something. | 他們要讀四萬篇。給他們一篇有滋味的。
Dun left: Here. For the white page. | 拿著。紙白的時候吃。
narrator dim: It was a bun, still warm, in a cloth with a goose drawn on it and crossed out. | 是個還熱的包子，包布上畫了隻鵝，打了個叉。
Wen left: Dun, I shall eat the bun, and keep the goose. | 大墩，包子在下吃，鵝就留著。
narrator dim: A gong sounded. The gate opened. The queue moved in, like a very slow river. | 一聲鑼響，門開了。隊伍往裡走，像一條很慢的河。
Tao right: Wen! Lunch at noon! I'll find a way! | 文硯！中午有飯！我會想辦法！
Wen: Tao, nothing gets in once the gate is shut. Nothing at all. | 阿桃，門一關，什麼都進不來。什麼都不行。
Tao: Lunch does. | 午飯進得來。
narrator hide: In the crowd, an old man in a plain grey coat watched the gate close, and smiled. | 人群裡，穿灰布袍的老人看著大門關上，笑了。

chapter 9
backdrop 35
narrator: The gate shut. Forty thousand candles were lit behind the wall, one cell at a time. | 大門關了。牆裡四萬根蠟燭，一間一間點起來。
Tao left: Three days. Right. Where's the nearest kitchen to that wall? | 三天。好。離那堵牆最近的廚房在哪？
Zhu right: The Tower, across the square. Families wait there and stare at the cells. | 廣場對面的望月台。家屬都在那兒等，盯著號房看。
Zhu: Its cook's inside, though. He sits the examination every time. | 不過它的廚子在裡面。每屆都去考。
Tao: Every time? | 每屆？
Zhu: Twenty-three times. He loves it. He leaves the key under the pot. | 考了二十三次。愛得很。鑰匙放在鍋底下。
Dun left: Twenty-three. | 二十三次。
Yun right: Wen's only on five. He's a beginner. | 文硯才五次。還是新手。
Tao left: Then we'll cook at the Tower. People who wait need lunch most of all. | 那我們去望月台開伙。等人的最需要午飯。
Zhu right: Go, then. I'll feed the ones who failed last time. They always come back to watch. | 去吧。上屆落榜的我來餵。他們都會回來看。
Tao: Zhu, who was the grey old man at the gate, smiling? | 珠娘，門口那個笑著的灰袍老人是誰？
Zhu: Mo? He smiles at that gate every year. I think he failed it once, long ago. | 老墨？他年年對著那扇門笑。大概早年落過榜吧。
Yun right: He never failed anything. He's just fond of people who try. | 他什麼也沒落過。他只是喜歡肯試的人。
Tao: Granny, do you know him? | 婆婆，你認識他？
Yun: Lunch, Tao. The Tower. Families. Off you go. | 午飯，阿桃。望月台。家屬。快去。
narrator hide: Tao went, and noticed, for once, that Granny had answered a question with lunch. | 阿桃去了，難得發現：婆婆竟拿午飯回答問題。
