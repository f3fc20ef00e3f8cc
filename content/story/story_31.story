# Palace: one meal in the palace kitchen, a seal for the inn's books, and the way home.
story 31

chapter 0
backdrop 36
narrator hide: Tao had never been inside a palace. It turned out to be mostly doors. | 阿桃從沒進過皇宮。原來皇宮大半是門。
narrator: Behind the ninety-ninth door was a kitchen bigger than some towns they had cooked in. | 第九十九道門後，是一間比好幾個鎮還大的廚房。
backdrop 2
narrator dim: A hundred cooks ran past with a hundred and eight dishes, and none of them stopped. | 一百個廚子端著一百零八道菜跑過，沒一個停下。
Mo right: Yun. And the girl who cuts across the grain. Welcome to the palace kitchen. | 雲丫頭。還有逆紋切肉的姑娘。歡迎來御膳房。
narrator dim: He wore a great cook's robe now, gold at the cuffs, and he looked tired in it. | 他換上了御廚的袍子，袖口鑲金，穿著顯得很累。
Tao left: Mo! You're the great cook? You ate bitter melon in a corner for forty years! | 老墨！你是御廚？你在角落喝了四十年苦瓜湯！
Mo: The palace eats a hundred and eight dishes. I like one, quietly. | 宮裡一頓一百零八道菜。我只想安靜吃一道。
Yun right: He always was the quiet one. I did the shouting. | 他一向是安靜的那個。吵的是我。
Tao: Granny, you never told me you knew the great cook! | 婆婆，你從沒說過你認識御廚！
Yun: He wasn't great when I knew him. He burned the rice. | 我認識他時他還不是御廚。他把飯燒焦了。
Mo right: Once. Fifty years ago. She has told everybody. | 就一次。五十年前。她逢人就說。
Tao: Why did you send for me? With a Form One! | 你為什麼找我？還用第一號文書！
Mo: Because in forty years nobody has cooked a meal here that anybody sat down to eat. | 因為四十年來，這裡沒做過一頓讓人坐下吃的飯。
Mo: Look at them. They cook all day, and eat standing up, out of the spoons. | 你看他們。整天做菜，自己站著吃，就著湯匙吃。
Tao: Standing up! Out of the spoons! | 站著吃！就著湯匙！
Mo: Cook one meal here, the way you cook. Just one. I'd like to see it before I retire. | 照你的方式做一頓飯。一頓就好。退休前想看看。

chapter 1
backdrop 2
narrator: The palace kitchen had four lines, and every line had its own cook and its own rules. | 御膳房有四條線，每條線有自己的廚子和規矩。
Mo right: Hot pot: heat the broth, then cook in it. Bread: dough, filling, sauce. | 火鍋：先熱湯，再下料。餅：麵團、餡、醬。
Mo: Rice wine: rice, jar, yeast, and then the jar fills every cup at once. | 米酒：煮飯、入罈、下麴，一罈倒滿所有杯子。
Tao left: Bread, rice wine and beef! That's the Hearth! That's what we cook at home! | 餅、米酒、牛肉！這是老灶房啊！我們家就做這些！
Yun right: Where do you think I learned it? | 你以為我在哪兒學的？
Tao: Here? The Hearth's cooking comes from the palace? | 這裡？老灶房的菜是從宮裡來的？
Yun: Half of it. The other half came from being hungry. That's the better half. | 一半是。另一半是餓出來的。那一半比較好。
narrator dim: At the far end, three bread stations worked in a row, slowly, on a single bun. | 廚房盡頭，三個麵點台排成一列，慢慢做一個包子。
Tao: And that? | 那個呢？
Mo right: The bun line. Twelve breaths at each station. It's not for anybody's order. | 包子線。每台十二口氣。不是給誰點的。
Mo: The finished bun goes to whoever in the room is most tired of waiting. | 做好的包子，給屋裡最等不及的那個人。
Tao: That's the best rule in the whole palace. | 這是整個皇宮最好的規矩。
Mo: It was your granny's. I kept it when she left. | 這是你婆婆定的。她走後我一直留著。
Yun left: You kept the bun line and lost lunch. Typical. | 包子線你留著，午飯倒丟了。真有你的。
Mo: The Emperor eats at his hours, and the cooks at no hours. Lunch fell in between. | 皇上照時辰吃，廚子沒時辰吃。午飯就掉在中間了。
Tao left: Then I'll find it. Give me an apron. | 那我把它找回來。給我一條圍裙。

chapter 2
backdrop 35
narrator: Meanwhile Wen and Dun were still at the wall, and Dun was reading the list aloud. | 這時文硯和大墩還在牆前，大墩正一個個念榜。
Dun right: Zhang. Li. Another Li. Wang. | 張。李。又一個李。王。
Wen left: Dun, there are three hundred names. Perhaps start from the end? | 大墩，榜上有三百個名字。要不要從後面念？
Dun: No. From the top. Properly. | 不。從頭。照規矩。
narrator dim: Dun read slowly, his finger on each name. The sun went up. The crowd went home. | 大墩手指點著名字慢慢念。日頭升高，人都散了。
Dun: Nine. Ten. Eleven. | 第九。第十。第十一。
Wen: Dun, that is as far as you count. Shall I take over? | 大墩，你只數到十一。要不要換在下來？
Dun: Eleven... and four. | 十一……再加四。
narrator dim: Dun's finger had stopped. Under it, in black ink on red paper, was a name. | 大墩的手指停住了。底下紅紙黑字，一個名字。
Dun: Wen. | 文硯。
Wen: ...Dun, there are a great many Wens. | ……大墩，叫文硯的人很多。
Dun: Of Canal. Son of Shu. | 運河坊人。舒夫人之子。
narrator dim: Wen read it eleven times, and then four more, to be sure. | 文硯讀了十一遍，又多讀四遍，才敢相信。
Wen: Fifteenth. I am fifteenth. Dun, I have passed. I have passed! | 第十五名。在下第十五名。大墩，在下考中了！
Dun: Eleven and four. | 十一再加四。
Wen: Eleven and four is the most beautiful sum I have ever seen. | 十一再加四，是在下見過最美的算式。

chapter 3
backdrop 2
narrator: In the palace kitchen Tao was cutting beef when a scholar ran in, wearing two coats. | 阿桃正切牛肉，一個穿兩件外套的書生衝了進來。
Wen right: Tao! Tao! Fifteenth! Eleven and four! | 阿桃！阿桃！第十五名！十一再加四！
Tao left: Eleven and four what? Wen, breathe! | 十一再加四什麼？文硯，喘口氣！
Wen: I have passed, Tao. The fifth time. I have passed the Imperial Examination. | 在下考中了，阿桃。第五次。在下金榜題名了。
narrator dim: Tao dropped the knife and hugged him, then Dun, then a palace cook who was passing. | 阿桃丟刀抱他，又抱大墩，又抱了個路過的廚子。
Yun right: Well done, Wen. Fifteenth. I'd have put you higher. | 幹得好，文硯。第十五。換我會排高一點。
Wen left: Madam, fifteenth of forty thousand. Any higher would be showing off. | 老夫人，四萬人裡第十五。再高就是愛現了。
narrator dim: Then the window banged open, and a cloud of dust came in. | 這時窗戶砰地打開，一團塵土捲了進來。
Lark right: Is this Canal? No. Never mind! Letters for Wen! Two of them! | 這是運河坊嗎？不是。算了！文硯的信！兩封！
Wen: From my mother? | 家母來的？
Lark: This one, yes. She says, "Congratulations on passing, as usual." | 這封是。她說：「恭喜我兒又考中了，一如往常。」
Wen: She has always thought I passed. Now it is true, and it is exactly the same letter. | 家母一直以為在下考中了。如今成真，信一字不差。
Lark: And this one's the results of an examination. Twelve years ago. Failed. Sorry! | 這封是考試結果。十二年前的。落榜。抱歉！
Wen: That one is mine too. My first. I had heard. | 那也是在下的，第一次。早聽說了。
narrator dim: The bun line's bun went to Lark. She was by far the least patient person in the room. | 包子線的包子給了雲雀。屋裡最等不及的就是她。
narrator hide: Then the dust left by the other window, bun and all. | 接著塵土帶著包子，從另一扇窗出去了。

chapter 4
backdrop 36
narrator: That afternoon Yan came to the palace kitchen door with a scroll, and ironed it first. | 那天下午，嚴門官拿著卷軸來到御膳房，先燙平了。
Yan right: Scholar Wen, fifteenth on the list. Form Seven. Your appointment. | 第十五名文硯。第七號文書。你的任命。
Wen left: My... appointment? | 在下的……任命？
Yan: Magistrate of Canal. With a seal, a hat with wings, and a house with a pond. | 運河坊知縣。有官印、帶翅官帽、帶池塘的宅子。
Wen: Magistrate of Canal. My mother would... my mother already thinks I am. | 運河坊知縣。家母會……家母早就以為在下是了。
Tao right: Wen, that's wonderful! A pond! | 文硯，太好了！還有池塘！
Wen: A pond, Tao. And a desk, and a window, and people bowing to me in the street. | 池塘，阿桃。還有書桌、窗子，走在街上有人鞠躬。
Yan right: You must answer by tomorrow. It is on the form. | 明日之前須答覆。文書上寫著。
narrator dim: Yan left. Behind him Mo had come in quietly, as he came in everywhere. | 嚴門官走了。老墨悄悄進來，他進哪兒都這樣。
Mo left: And you, Tao. The palace has something to ask you too. | 阿桃，宮裡也有話要問你。
Tao right: Me? | 我？
Mo: I'm old. I need someone after me. Great cook of the palace kitchen. | 我老了，要有人接我。御膳房的御廚。
Tao: Great cook! Me! Of a hundred cooks and a hundred and eight dishes! | 御廚！我！管一百個廚子，一百零八道菜！
Mo: Answer by tomorrow, too. I've no form. I just think it's fair. | 你也明天答覆。我沒有文書，只是覺得公平。
narrator dim: That night Wen and Tao sat in the palace kitchen, among a hundred cold stoves. | 那晚文硯和阿桃坐在御膳房，四周一百座冷灶。
Wen left: Tao, what will you do? | 阿桃，你打算怎麼辦？
Tao: Cook lunch first. I always think better after lunch. | 先做午飯。吃過午飯我想得比較清楚。

chapter 5
backdrop 2
narrator: Next day at noon Tao lit the hot pots, and didn't put a single dish on a tray. | 第二天中午，阿桃點起火鍋，一道菜也沒放上托盤。
Tao left: Broth, then beef, mushrooms, greens and tofu. Bread, three fillings. Wine in every cup. | 熱湯下牛肉、菇、菜、豆腐。餅三種餡，酒斟滿杯。
Mo right: For whom? The Emperor dines at three. | 給誰吃？皇上未時才用膳。
Tao: Not for the Emperor. For them. | 不是給皇上。是給他們。
narrator dim: She pointed at the hundred cooks, who were eating cold scraps, standing up. | 她指著一百個廚子。他們正站著吃冷掉的剩菜。
Tao: Everybody sit down! It's lunch! | 大家坐下！吃午飯了！
narrator dim: Nobody moved. There was nothing in the palace kitchen to sit on. | 沒人動。御膳房裡根本沒有能坐的東西。
Dun right: Stools. | 凳子。
narrator dim: Dun came in with a hundred stools, ten at a time. He did not say where from. | 大墩搬來一百張凳子，一次十張。沒說哪兒來的。
Tao: Sit! Eat! Nobody carries a tray until they've finished! | 坐！吃！吃完之前，誰也不准端盤子！
narrator dim: The hundred cooks sat down. A very young one began to cry into his hot pot. | 一百個廚子坐下了。一個很年輕的對著火鍋哭了。
Tao: Too hot? | 太燙了？
Yun right: He's never sat down to lunch. None of them has. Leave him be. | 他從沒坐下吃過午飯。他們都沒有。由他去吧。
narrator dim: The kitchen went quiet, the way a kitchen does when everyone in it is eating. | 廚房安靜下來，就像人人都在吃飯時那樣。
Mo left: Yun. It's lunch. | 雲丫頭。是午飯。
Yun: She only knows the one meal. I told you. | 她只會做這一種飯。我說過了。

chapter 6
backdrop 2
narrator: The smell of lunch went through ninety-nine doors, and reached the throne. | 午飯的香味穿過九十九道門，飄到了龍椅前。
narrator dim: A servant came running, out of breath. "His Majesty asks what that smell is." | 太監氣喘吁吁跑來：「皇上問，這是什麼味道？」
Mo right: Tell His Majesty it's lunch. | 稟告皇上，是午飯。
narrator dim: The servant ran off, and came back faster. "His Majesty asks what lunch is." | 太監跑走，又更快跑回：「皇上問，午飯是什麼？」
Tao left: He doesn't know what lunch is? The poor man! | 他不知道午飯是什麼？好可憐！
Yun right: He's eaten a hundred and eight dishes at his hours since he was four. Never at noon. | 他四歲起照時辰吃一百零八道菜，沒人中午餵過他。
Tao: Then send him a bowl. And a stool. Tell him lunch is eaten sitting down. | 那送他一碗，再送張凳子。告訴他午飯要坐著吃。
narrator dim: The bun line finished its bun. By the rule, it went to the least patient man in the palace. | 包子做好了。照規矩，給了宮裡最等不及的人。
Mo right: Ah. That would be His Majesty. | 啊。那就是皇上了。
narrator dim: Bowl, stool and bun went off through ninety-nine doors. The palace waited. | 碗、凳子、包子穿過九十九道門。全宮都在等。
Dun left: Long way for soup. | 湯要走好遠。
narrator dim: At last the servant came back, carrying the empty bowl as if it were a crown. | 太監終於回來了，捧著空碗像捧著皇冠。
narrator dim: "His Majesty says: lunch, every day at noon, for everybody in this kitchen. Sitting down." | 「口諭：御膳房上下，每日午時用飯，坐著吃。」
Tao left: Everybody? Every day? | 每個人？每一天？
Mo: Forty years I've tried. She did it with one meal. | 我試了四十年。她一頓飯就辦到了。
Tao: It wasn't me. It was lunch. Lunch does that. | 不是我。是午飯。午飯就是這樣。

chapter 7
backdrop 36
narrator: Next morning Yan came back for Wen's answer, with the form ironed and a pen ready. | 隔天早上嚴門官來要答覆，文書燙平，筆也備好。
Yan right: Magistrate of Canal. Sign here. | 運河坊知縣。在此畫押。
Wen left: Yan, I thank the court. But I already have a post. | 嚴門官，多謝朝廷。可是在下已經有差事了。
Yan: A post? Which post? There is no form for it. | 差事？什麼差事？沒有這種文書。
Wen: Bookkeeper of the Hearth Inn. Wages paid in flatbread. | 老灶房客棧帳房。工錢是燒餅。
Yan: You decline Canal, a pond and a hat with wings, for flatbread? | 你為了燒餅，不要運河坊、池塘和帶翅官帽？
Wen: I decline them for the people who eat the flatbread. | 在下是為了吃燒餅的那些人，才不要的。
narrator dim: Yan looked at Wen for a long time. Then he took out a different form. | 嚴門官看了文硯很久，然後拿出另一份文書。
Yan: Form Eight. A scholar who declines a post keeps his rank, and is given his seal. | 第八號。考中而辭官者，保留功名，頒給私印。
narrator dim: It was a small red seal, carved with his name. | 是一方小紅印，刻著他的名字。
Tao right: Wen! A seal! What will you stamp? | 文硯！一方印！你要蓋什麼？
Wen: The books, Tao. The Hearth Inn's ledger. Every page. | 帳本，阿桃。老灶房的帳本，每一頁。
narrator dim: He opened the ledger, with its oven, its roof and its cat, and stamped it, very straight. | 翻開帳本：爐一座，屋頂一片，貓一隻。端正蓋印。
Wen: There. Audited by the fifteenth scholar in the empire. It will frighten Jin terribly. | 好了。天下第十五名親自查帳。金老闆會嚇壞的。
Yan right: I shall have to invent a form for this. I shall enjoy it. | 這得新設一號文書了。本官會很享受。
Wen: Call it Form Eleven-and-Four, Yan. Dun will like that. | 就叫第十一再加四號吧，嚴門官。大墩會喜歡。

chapter 8
backdrop 36
narrator: That evening Tao went to find Mo. He was eating bitter-melon soup, alone, on a step. | 那晚阿桃去找老墨。他一個人坐在台階上喝苦瓜湯。
Tao left: Mo. I can't be great cook. I'm sorry. | 老墨。我當不了御廚。對不起。
Mo right: I thought not. May I ask why? | 我想也是。能問為什麼嗎？
Tao: Who would cook lunch at the Hearth? The Cat can't. It's tried. | 那老灶房的午飯誰做？貓不會，牠試過了。
Mo: And the palace? | 那宮裡呢？
Tao: The palace has lunch now. The Emperor said so. Your cooks know how; I watched them. | 宮裡有午飯了，皇上說的。你的廚子會做，我看過。
Mo: Your granny said nearly the same, forty years ago. Then she left without a word. | 四十年前你婆婆也這麼說，然後一聲不吭就走了。
Yun right: Not this time, Mo. This time I've written a note. | 這回不會了，老墨。這回我寫了字條。
narrator dim: Granny took the pin from her hair, and pinned a piece of paper to the palace kitchen door. | 婆婆拔下髮簪，把一張紙釘在御膳房門上。
backdrop goods 31
narrator: It said: "Gone home. Back soon." | 上面寫著：「回家去，就回。」
backdrop 36
Mo right: "Soon." Last time you wrote nothing at all, and it was forty years. | 「就回」。上回你什麼都沒寫，一走四十年。
Yun left: So this time it's written down. A note on a door means you're coming back. Ask Tao. | 所以這回寫了。門上有字條，就是會回來。問阿桃。
Tao right: It does. It just doesn't say when. | 是真的。只是沒說什麼時候。
Mo right: Then I'll keep the bitter melon on. Every winter. | 那我每年冬天都熬著苦瓜湯等。
Yun: Put some pork ribs in it, you old fool. And a little rock sugar. | 放點排骨，你這老糊塗。再放一點冰糖。
narrator hide: Mo laughed, for the first time in forty years. It sounded like a man who had eaten well. | 老墨笑了，四十年來頭一回，笑得像吃飽了飯。

chapter 9
backdrop 6
narrator hide: They went home by the straight road. After all their winding ones, it was very short. | 他們走直路回家。走過那麼多彎路，直路短得嚇人。
backdrop 4
narrator: In early spring they came up the street to the Hearth Inn, and there was a note on its door. | 早春，他們走上老灶房那條街，門上貼著一張字條。
Tao left: "Gone for vinegar. All of us. Back soon." That's mine. It's a year old! | 「全店買醋去。就回。」是我寫的。貼了一年了！
Yun right: You see? "Soon" is a dangerous word. | 你看吧？「就回」兩個字很危險。
narrator dim: The door opened, and did not fall in. Somebody had mended it. | 門開了，沒有倒。有人把它修好了。
Cat right: You're late. The geese and I have run the place perfectly. Jin has been washing up. | 你們遲到了。我和鵝把店管得極好。金老闆在洗碗。
Jin right: Only the plates! Nobody else does them properly! Is that the vinegar? | 只洗盤子！別人都洗不乾淨！那是醋嗎？
Dou left: The beans are soaking. Welcome home. | 豆子泡上了。歡迎回家。
Wen left: Jin, the Hearth's books are now audited, and sealed. Mind your plates. | 金老闆，帳本查過了，還蓋了印。盤子小心點。
Jin: A seal! Then he passed? The bookkeeper passed? | 有印！他考中了？帳房考中了？
Dun left: Eleven and four. | 十一再加四。
narrator dim: Nobody explained that to Jin, and he never asked. Lunch was on the table. | 沒人跟金老闆解釋，他也沒問。午飯上桌了。
narrator dim: Tao took her note down from the door and, as Granny once had, lit the oven with it. | 阿桃撕下字條，學婆婆當年那樣，拿去生了爐子。
Tao left: Granny, shall I write a new one? | 婆婆，要不要寫張新的？
Yun right: What for? Everybody's here. | 寫什麼？人都在這兒了。
narrator hide: There was no note on the door of the Hearth Inn. Everybody was home. | 老灶房客棧的門上，沒有字條了。大家都在家。
