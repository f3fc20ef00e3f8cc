# Jade: the jade dealers' town, dumplings thin enough to read through, and a notice on the wall.
person 77 Cui | Cui | 翠姨

story 20

chapter 0
backdrop 8
narrator hide: The boat came round a bend, and the river turned green. So did the roofs. | 船轉過一道彎，江水變綠了，屋頂也是。
backdrop 28
narrator: Jade sold jade. Every stall had a lamp, and every buyer held his stone up to it. | 碧玉鎮賣玉。攤攤點燈，買主都把玉舉到燈前看。
Tao left: Granny, I can smell pork and chives! Where are the dumplings? I can't see a steamer! | 婆婆，聞到韭菜豬肉了！餃子呢？沒看見蒸籠！
Wen right: Tao, mind the stalls. If you knock over a bracelet here, I shall be paying for life. | 阿桃，小心攤子。碰倒一只鐲子，在下得賠一輩子。
Dun right: I'll stand still. | 我站著別動。
Yun right: Follow the lamps to the end of the street. She holds dumplings up to the light. | 跟著燈走到街尾。她連餃子都要舉到燈前看。
narrator dim: At the end of the street, a small woman stood by a big lamp, holding up a dumpling. | 街尾有盞大燈，燈前一個小個子婦人舉著一顆餃子。
Cui right: Too thick. A beginner's skin. I can't read a word through it. | 太厚。新手擀的皮，隔著它一個字也讀不到。
Tao left: Read? Through a dumpling? | 讀字？隔著餃子讀？
Cui: A good skin is like good jade. Hold it to the lamp, and you see right into it. | 好皮就像好玉，舉到燈前，一眼看到底。
Yun left: Hello, Cui. You've grown no taller. | 阿翠，好久不見。你一寸也沒長高。
Cui: Yun! And you've grown no sweeter. Did you bring me anything? | 雲姐！你也一分沒變甜。帶了什麼來？
Tao left: Vinegar! Forty years old! From Chen at River! | 有醋！四十年的！臨江的陳伯給的！
narrator dim: Cui held the little jar up to the lamp, as if it were a stone beyond price. | 阿翠把小罈舉到燈前，像在看一塊價值連城的玉。
Cui: ...Good colour. Come in. You can pay for your supper by cooking it. | ……色好。進來吧。晚飯錢就拿做飯來抵。
Dun left: Good. | 好。

chapter 1
backdrop 2
narrator: Cui's dumpling house was full of traders, all talking money with their mouths full. | 阿翠的餃子館坐滿商人，個個嘴裡塞著餃子談生意。
Cui right: My girls went home for the wheat. Noodles, plates, dumplings, and I've two hands. | 幫手回家割麥了。麵、小菜、餃子，我只有兩隻手。
Tao left: Now you've got eight! Well, six. Dun's are only for carrying. | 現在你有八隻了！好吧，六隻。大墩的只管搬。
Cui: The noodles first. Ants Climbing a Tree: glass noodles, with minced pork on top. | 先做麵。螞蟻上樹：粉條上頭鋪肉末。
Wen right: Ants? I have eaten many strange things on this road, but I draw the line at ants. | 螞蟻？這一路在下吃過不少怪東西，螞蟻免談。
Cui: The pork is the ants. The noodles are the tree. Nobody has ever found a real one. | 肉末是螞蟻，粉條是樹。從沒人吃到過真螞蟻。
Wen: Nobody has ever looked carefully enough. | 那是沒人仔細找過。
Dun right: I'll look. | 我來找。
narrator dim: Dun looked carefully through three bowls, and ate them to be sure. | 大墩仔細查了三碗，為了保險，全吃了。
Dun: No ants. | 沒螞蟻。
Tao left: And the dumplings? | 那餃子呢？
Cui: Into the big steamer, and pull the switch. Once to set the skin, once for the filling. | 放進大蒸籠，扳開關。一回定皮，一回熟餡。
Tao: Why not both at once? | 幹嘛不一次蒸好？
Cui: Why not eat your breakfast and your supper at once? | 那幹嘛不把早飯晚飯一口氣吃了？
Tao: ...Can you? | ……可以嗎？
Yun left: Don't give her ideas. | 別給她出主意。

chapter 2
backdrop 2
narrator: After the lunch crowd, Cui set Tao to rolling skins. | 午市過後，阿翠叫阿桃擀餃子皮。
Tao left: Look! Round as the moon! | 看！圓得像月亮！
Cui right: And thick as a door. Hold it to the lamp. What do you see? | 也厚得像門板。舉到燈前，看見什麼？
Tao: ...My hand? | ……我的手？
Cui: You should see the flame. Again. | 該看見火苗才對。重來。
narrator dim: Tao rolled again, and again. The skins got thinner, and the pile got taller. | 阿桃擀了又擀。皮越來越薄，堆越來越高。
Wen right: Tao, that is forty skins. I have been counting. It is all I am good for. | 阿桃，這是第四十張。在下一直在數，只會這個。
Yun left: Give me one. | 給我一張。
narrator dim: Granny took a skin between finger and thumb, and shut her eyes. | 婆婆用兩根指頭捏起一張皮，閉上眼睛。
Yun: Too dry at the edge. Your pin is cold. Warm it in your hands first. | 邊太乾。擀麵棍是涼的，先在手裡焐熱。
Cui: How can you tell? You can't taste any more, Yun. I heard. | 你怎麼知道？雲姐，聽說你嚐不出味了。
Yun: I can't taste. I can still feel a fool's pastry. | 嚐不出。笨蛋擀的皮，摸得出來。
narrator dim: Tao warmed the pin, and rolled once more. Cui held the skin up to the lamp. | 阿桃焐熱擀麵棍，再擀一張。阿翠舉到燈前。
Cui: Hm. I can see the flame. And writing, behind it. | 嗯。看得見火苗。後頭還有字。
Tao left: Writing? | 有字？
Cui: On the wall. A notice. My eyes are too old for small writing. Scholar, read it. | 牆上的告示。我老眼看不清小字。書生，你唸。

chapter 3
backdrop 2
narrator dim: Wen took the skin, held it to the lamp, and read the notice through it. | 文硯接過麵皮，舉到燈前，隔著皮讀告示。
Wen left: "By command: the Imperial Examination will be held in the capital this winter..." | 「奉旨：今冬於京城開科取士……」
Wen: "...candidates from every province..." Oh. Oh dear. | 「……各省士子……」哎呀。糟了。
Tao right: What? Is it about dumplings? | 怎麼了？跟餃子有關嗎？
Wen: It is the examination. The one I have failed four times. | 是科考。在下落榜四次的那個。
Dun right: Four's a lot. | 四次好多。
Wen: Four is exactly enough, Dun. Four is where a sensible man stops. | 大墩，四次剛好。明白人考到第四次就該收手。
Tao: Then we'll go! All of us! We'll cook our way to the capital, and you'll sit it again! | 那就去！大家一起！一路做菜到京城，你再考一次！
Wen: Tao, the capital is months away. I have not even dared to do the sum. | 阿桃，京城遠得要走好幾個月。在下連算都不敢算。
Tao: Good, then it's a surprise! Granny? | 那就當驚喜！婆婆？
Yun left: The capital. I haven't seen it since I was a girl. It'll want looking at. | 京城。我小時候去過，之後就沒去了。該去瞧瞧。
Wen: Madam, you cannot possibly be thinking... | 老夫人，您該不會也……
Yun: I'm thinking you've failed four times, and it still bothers you. | 我在想：你考了四次，到現在還放不下。
Wen: It does not bother me. It is merely... in every sum I do. | 沒有放不下。只是……每筆帳裡都有它。
Cui right: Scholar. Was the writing clear, through the skin? | 書生。隔著皮，字看得清楚嗎？
Wen: ...Perfectly clear. | ……清清楚楚。

chapter 4
backdrop 2
narrator: At supper the traders came back, hungrier and louder. | 晚市商人又來了，更餓，也更吵。
Tao left: Dumplings in! Switch! ...It's stopped. Done! | 餃子下籠！扳開關！……停了。好了！
Cui right: That's once. | 那才一回。
Tao: They look done. They look lovely! | 看著熟了，多漂亮！
narrator dim: A jade dealer bit one, and held the rest up to the lamp with a sad face. | 一個玉商咬了一口，把半顆舉到燈前，一臉委屈。
Cui: Cold in the middle. Like a cheap stone: pretty outside, nothing inside. | 中間是涼的。像便宜貨，外頭好看，裡頭空空。
Tao: I'm sorry! The switch again! And I'll wait. I can wait. Look at me waiting. | 對不起！再扳一次！我等。我會等。你看我在等。
narrator dim: Tao waited, hopping from foot to foot, until the steamer stopped again. | 阿桃左腳換右腳地跳著等，等到蒸籠又停了。
Cui: Now they're done. | 這回才熟。
Yun left: Twice, she said. Nobody listens to old women. | 她說兩回。老太婆說話沒人聽。
Cui: I'm not old. You're old. | 我不老。你才老。
Yun: I'm older. It's not the same thing. | 我是比較老。這不一樣。
narrator dim: At the counter, Wen wrote up the dealer's bill and handed it over. | 櫃檯那邊，文硯寫好玉商的帳單遞過去。
Dun right: Wen. That's wrong. | 文硯，算錯了。
Wen left: ...It is. Nine and seven are not fifteen. They have never been fifteen. | ……錯了。九加七不是十五，從來都不是。
Dun: You never get it wrong. | 你從來不會錯。
Wen: I do now. It seems I am sitting the examination already, and failing it. | 現在會了。看來在下已經在考，而且又落榜了。

chapter 5
backdrop 3
narrator: That night Wen sat by the lamp with a dumpling skin, reading the notice over and over. | 那晚文硯坐在燈旁，隔著麵皮把告示讀了又讀。
Tao left: Wen, you've read it forty times. I counted. You're not the only one who can count. | 文硯，你讀了四十遍。我數了，不是只有你會數。
Wen right: Forty-three. | 四十三遍。
Tao: See? Now go to bed. | 看吧。去睡。
Wen: Tao, do you know what the examination is? You sit in a little cell for three days. | 阿桃，你知道科考怎麼考嗎？關在小號房裡三天。
Wen: Alone. A brush, a lamp, and nothing to eat but what you bring. | 就一個人。一支筆，一盞燈，吃的全得自己帶。
Tao: Nothing to eat but what you bring? | 吃的全得自己帶？
Wen: Yes. That is the horror of it. | 是。可怕就在這裡。
Tao: Wen, that's the best news I've heard all year! I'll pack your lunch! | 文硯，這是我今年聽過最好的消息！我幫你帶飯！
Wen: Three days of lunch? | 三天的飯？
Tao: Three days of dumplings, a cake for every morning, and pickles for courage. | 三天的餃子，每天早上一塊糕，還有壯膽的醬菜。
narrator dim: Wen laughed, for the first time since he had read the notice. | 文硯笑了，這是他讀了告示後頭一回笑。
Wen: Last time I failed on the third day. My brush froze, and so did I. | 上回在下第三天倒下。筆凍住了，人也凍住了。
Yun left: Then this time, take a good warm coat. | 那這回，帶件好的暖外套。
Tao: Granny! That's my line! Well, it's yours. It's on the note! | 婆婆！那是我的詞！呃，是你的。紙條上寫的！
Yun: I know. I wrote it. I've always known what I was talking about. | 我知道，我寫的。我說話向來有道理。

chapter 6
backdrop 28
narrator: Next morning Wen went to the book market, and came back behind a wall of books. | 隔天早上文硯去了書市，回來時躲在一堵書牆後面。
Tao left: Wen? Is that you, or a bookshop with legs? | 文硯？是你，還是長了腿的書鋪？
Wen right: The Classics, the Commentaries, the Commentaries on the Commentaries... | 四書、五經、註疏、註疏的註疏……
Wen: ...and a little book of calming thoughts. I read it first. It did not work. | ……還有一本靜心小語。在下先讀了，沒用。
Dun right: Give them here. | 拿來。
narrator dim: Dun took the whole wall in his arms, as if it were a loaf. | 大墩把整堵書牆一把抱起，像抱一條麵包。
Dun: Lighter than jars. | 比罈子輕。
Wen: Dun, you need not. They are my books. It is my examination. | 大墩，不必的。書是在下的，考試也是在下的。
Dun: My arms. | 手是我的。
Yun left: And what did all that cost? | 這些花了多少？
Wen: Every coin I have saved since the Hearth reopened. Also my good hat. | 老灶房開張以來攢的每一文錢，外加那頂好帽子。
Tao: Your hat! | 你的帽子！
Wen: A candidate needs books more than hats. The books say so. | 考生要的是書，不是帽子。書上說的。
Cui right: He reads the way you cook, Tao. All at once, with his whole face. | 阿桃，他讀書跟你做菜一樣，整張臉都埋進去。
Tao: Then he'll pass! | 那他一定考上！
Yun: Then he'll need feeding. Go and fold some dumplings. | 那他得有人餵。去包餃子。

chapter 7
backdrop 2
narrator: At noon came the plates: a base of sauce, and any of three toppings, as the guest liked. | 中午輪到小菜：一層醬底，三樣配料隨客人挑。
Tao left: Sauce first, then toppings! Which sauce, sir? Which toppings? All three? | 先醬後料！客官要哪種醬？哪幾樣料？三樣都要？
narrator dim: The jade dealer held the plate up to the lamp. "How much, without the peanuts?" | 玉商把盤子舉到燈前：「不要花生，算多少？」
Tao: Um. The same? | 呃。一樣價？
narrator dim: "And without the peanuts and the greens?" He looked very shrewd. | 「花生青菜都不要呢？」他一臉精明。
Wen right: Sir, without both you have bought a plate of sauce, at a price I would call brave. | 客官，兩樣都不要，就是一盤醬，這價錢真有膽識。
Cui right: They haggle over everything here. A man once haggled with his own shadow. | 這裡什麼都殺價。有人還跟自己的影子殺過價。
Tao: Who won? | 誰贏了？
Cui: The shadow. It had nothing to lose. | 影子。它沒什麼好輸的。
Yun left: Here is our price. The toppings are free. The haggling costs extra. | 我們的規矩：配料不收錢，殺價另外收。
narrator dim: The dealer opened his mouth, thought about it, and closed it again. | 玉商張開嘴，想了想，又閉上了。
narrator dim: Then he ordered a plate with everything, and paid without a word. | 接著點了一盤全料的，一聲不吭付了錢。
Cui: Yun, nobody has ever done that to a Jade man. Stay, and keep my counter. | 雲姐，沒人這樣治過碧玉鎮的人。留下替我看櫃吧。
Yun: I've a scholar to take to the capital. | 我得送個書生上京。
Wen right: Madam, you say that as if I were a parcel. | 老夫人，您說得好像在下是個包袱。
Yun: A parcel would complain less. | 包袱還比你少抱怨。

chapter 8
backdrop 2
narrator: After closing, Cui brought out a bowl of dark green juice, pressed from spinach. | 收市後，阿翠端出一碗深綠的汁，是菠菜擠的。
Cui right: This is why the town is called Jade. Not the stones. My dumplings. | 這才是碧玉鎮的由來。不是石頭，是我的餃子。
Wen left: Madam Cui, I am fairly sure the stones came first. | 翠姨，在下頗確定是石頭在先。
Cui: You weren't there. | 你又不在場。
narrator dim: Tao worked the juice into the dough, warmed the pin, and rolled her thinnest skins yet. | 阿桃把菜汁揉進麵，焐熱擀麵棍，擀出最薄的皮。
narrator dim: Out of the steamer, twice, came dumplings as green and as clear as jade. | 蒸了兩回，出籠的餃子翠綠透亮，像一塊塊玉。
Tao left: Granny! Now the vinegar! | 婆婆！該上醋了！
narrator dim: Tao poured a spoon of Chen's vinegar, dipped a dumpling in it, and held it out. | 阿桃倒一匙陳伯的醋，沾了顆餃子遞過去。
Yun right: Tell me, then. You're my tongue these days. | 那你說給我聽。如今你是我的舌頭。
Tao: The skin's soft, and the vinegar's gone into it. The pork is sweet, and then sharp... | 皮軟了，醋滲了進去。豬肉先甜，然後一酸……
Tao: It's like when I was small, and you let me have the first one off the board. | 像我小時候，你讓我偷吃案板上頭一顆那樣。
Yun: Then it's right. | 那就對了。
Cui: It's right. I can taste, and I say so. Forty years! That sour old goat! | 對了。我嚐得出，我說對。四十年！那頭酸老羊！
Yun: He'd take that as praise. | 他會當成誇獎。
Dun right: Can I? | 我能吃嗎？
Tao: Dun, have the whole steamer. We've a long way to go. | 大墩，整籠都給你。我們還有好長的路。

chapter 9
backdrop 28
narrator: In the morning the whole street came out to see them off, holding up their lamps. | 早上整條街都出來送行，人人舉著燈。
Cui right: The river goes the long way round. Take the pilgrims' road, over the holy mountain. | 江水繞遠路。走香客的路，翻過聖山。
Cui: Crane, then Spring, then the summit. After that it's downhill all the way to the capital. | 先到仙鶴，再到清泉，再上山頂，然後下坡進京。
Wen left: Up a mountain. With a wall of books. | 爬山。帶著一堵書牆。
Dun right: I've got them. | 我搬著。
Wen: Dun, there are cranes on that road. Cranes are very like geese, only taller. | 大墩，那條路上有仙鶴。仙鶴很像鵝，只是更高。
Dun: ...Taller? | ……更高？
Tao right: Wen! Don't! | 文硯！別嚇他！
Wen: I am sorry. When I am frightened, I tell everyone else what to be frightened of. | 抱歉。在下一害怕，就忍不住告訴別人該怕什麼。
Yun left: Tao. Write to the Hearth. Tell them we'll be a little longer. | 阿桃，寫信回老灶房，說我們要晚點回去。
Tao: How much longer? | 晚多久？
Yun: Tell them winter. And tell Jin not to touch my pickles. | 說冬天。再叫阿金別碰我的醬菜。
narrator dim: Tao wrote it, and gave it to a courier running the other way. It was Lark. | 阿桃寫好信，交給往回跑的信差。正是雲雀。
narrator dim: Lark took it, and handed Tao a letter from the Hearth. It had been posted last spring. | 雲雀收下，遞給她一封老灶房去年春天寄的信。
Tao: "Dear Tao, when are you coming home?" ...Oh, Lark! | 「阿桃，你們什麼時候回來？」……唉，雲雀！
Cui: Scholar. Come here. | 書生，過來。
narrator dim: Cui gave Wen a dumpling skin, dried flat between two pages, and thin as paper. | 阿翠給文硯一張夾在書裡晾乾的餃子皮，薄如紙。
Cui: If the questions frighten you, hold this to the lamp, and think of Jade. | 題目要是嚇人，就把它舉到燈前，想想碧玉鎮。
narrator hide: They took the pilgrims' road: Dun in front with the books, Wen behind, reading as he went. | 他們踏上香客的路：大墩抱書在前，文硯邊走邊讀。
