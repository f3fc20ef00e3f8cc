# Maple: the autumn fair, a noodle fine enough to thread a needle, and a millstone for Dou.
person 74 Qiu | Qiu | 秋大娘

story 15

chapter 0
backdrop 2
narrator hide: For a month the Hearth Inn was full, and Wen wrote the takings in the margins. | 一整個月，老灶房天天客滿，帳記到了頁邊上。
Dou left: Dun, come and look. Grandmother's millstone has split in two. | 大墩，你來看。奶奶傳下的石磨裂成兩半了。
Dun right: Mend it? | 能補嗎？
Dou: Not for tofu. A crack tastes. You'd never know, but I would. | 做豆腐不行，裂了會有怪味。你吃不出，我吃得出。
Yun right: Don't look at me. I couldn't taste a crack if it bit me. | 別看我。裂縫咬我一口，我也嚐不出。
Tao left: Then we'll buy a new one. Wen, can we buy a new one? | 那就買個新的。文硯，我們買得起嗎？
Wen right: A good millstone is two months' takings, and the margins are already full. | 好石磨要兩個月的進帳，而頁邊已經記滿了。
narrator dim: Then Dun found a handbill among the kindling, and read it slowly, twice. | 大墩在引火柴裡翻出一張傳單，慢慢讀了兩遍。
Dun right: Maple fair. Noodle pulling. First prize, one millstone. | 楓葉鎮秋市。比拉麵。頭獎，石磨一座。
Tao: Maple! It's only a day up the valley, and it's all lunch. | 楓葉鎮！沿著山谷一天就到，遍地都是午飯。
Yun right: Maple. Does Qiu still run that contest? Hasn't she died of spite? | 楓葉鎮。秋大娘還在管那比賽？沒被自己氣死？
Wen left: You know the judge, madam? | 老夫人認識評判？
Yun: I know her hands, and she knows mine. That's plenty. | 我認得她的手，她認得我的。這就夠了。
Dun left: I'll go. | 我去。
Tao right: Dun, you've never pulled a noodle. You've only ever pulled doors off. | 大墩，你沒拉過麵，只把門拉下來過。
Dun: Then I'll learn. | 那就學。
narrator hide: Granny said she was only going so that they wouldn't disgrace her. She was packed first. | 婆婆說要去盯著，免得丟臉。她最先收好包袱。

chapter 1
backdrop 6
narrator: Dou stayed to mind the beans, Jin the dishes, and the Cat everybody. | 豆娘留下顧豆子，金老闆顧碗，貓掌櫃顧大家。
Tao left: Granny, how do you know Qiu? | 婆婆，你怎麼認識秋大娘的？
Yun right: We were girls in Maple. Every autumn we pulled noodles at the fair, and I won. | 我們在楓葉鎮長大。每年秋市比拉麵，都是我贏。
Wen left: Every year, madam? | 每年都是，老夫人？
Yun: Four. Then I went down the valley to open an inn, and she's won every year since. | 四年。後來我下山開了客棧，之後年年都是她贏。
Tao left: So she's won fifty times! | 那她贏了五十回！
Yun: And she'll tell you that not one of them counts. | 而她會跟你說，一回都不算。
backdrop 21
narrator: Maple was red from end to end, and smelled of wood smoke, broth and hot oil. | 楓葉鎮從頭紅到尾，飄著柴煙、高湯和熱油香。
Qiu right: Stop there, you in the apron. Hands. | 站住，繫圍裙的。手伸出來。
Tao left: Me? Er, here. | 我嗎？呃，給你。
Qiu: Quick hands. Too quick. You lift the lid too soon. | 手快。太快了。你總是太早掀鍋蓋。
Tao: How can you tell? | 你怎麼看得出來？
Qiu: Your thumbs are scalded. Next. You, the mountain. | 大拇指燙過。下一個。你，那座山。
Dun left: Dun. | 大墩。
Qiu: Hands like shovels. You'll make porridge of it. Who brought you? | 手像鏟子。麵到你手裡就成糊了。誰帶你來的？
Yun left: I did. Hello, Qiu. You've shrunk. | 我帶的。秋丫頭，好久不見。你縮水了。

chapter 2
backdrop 21
narrator: The two old women looked at each other for a long time. Wen hid behind Dun. | 兩個老太太對望良久。文硯躲到了大墩身後。
Qiu right: Yun. You came through here the year you left. You sat at the back, in a hat. | 阿雲。你離家那年路過這裡，戴著帽子坐在最後面。
Yun left: I didn't want a fuss. | 我不想張揚。
Qiu: You ate two bowls and left four coins. It was three. I've kept the other one. | 吃了兩碗，留了四文。只要三文，多的我留著。
Yun: Keep it. Buy yourself a taller stool. | 留著吧。給自己買張高點的凳子。
Qiu: Hm. So the mountain wants to pull? Give him dough. Let's see him break it. | 哼。這座山想拉麵？拿麵團來，看他拉斷。
narrator dim: Dun took the dough in both hands, very carefully, and pulled. | 大墩雙手捧起麵團，小心翼翼地一拉。
Dun left: ...It came in two. | ……斷成兩截。
Qiu: Again. | 再來。
narrator dim: It came in two again, and then in four, and then in eleven. | 又斷成兩截，接著四截，然後十一截。
Wen right: Each fold should double the strands, Dun. Two, four, eight. Eleven is not among them. | 每折一次該翻一倍：二、四、八。沒有十一。
Dun left: I break things. Always have. | 我老是弄壞東西。一向如此。
Tao right: You don't break things! You carried Granny all the way home from the sea. | 你才不會！你把婆婆從海邊一路背回家。
Dun: She held on. Dough doesn't. | 她會抓緊。麵團不會。
Yun right: Then stop pulling it. Let it come to you. | 那就別拉它。讓它自己跟過來。
Qiu right: Don't teach him, Yun. It's my contest. | 阿雲，別教他。比賽是我的。
Yun: Then I shall teach him very quietly. | 那我就小聲教。

chapter 3
backdrop 21
narrator: Tao took the empty stall beside the noodle board, because it was there. | 阿桃租下麵案旁的空攤，只因為它空著。
Tao left: Granny, what does Maple eat in autumn? | 婆婆，楓葉鎮秋天吃什麼？
Yun right: Cabbage. Cabbage the frost has sweetened, in a stock that's been on since dawn. | 白菜。打過霜的甜白菜，燉在清早熬的高湯裡。
Tao: Just cabbage? At a fair? | 就白菜？趕集就吃這個？
Yun: The cabbage is the coat. The stock is the one wearing it. | 白菜是外套，高湯才是穿外套的人。
narrator dim: By noon the stall had a queue, and Wen had a headache. | 到了中午，攤前排起長隊，文硯頭都疼了。
Wen left: Nine bowls of cabbage, four of noodles, and a man who wants a receipt for a smell. | 白菜九碗，麵四碗，還有人要替香味開收據。
Tao right: Give him one. It's a very good smell. | 開給他。這香味確實很好。
narrator dim: Behind the stall, Dun had broken his fortieth lump of dough. | 攤子後頭，大墩弄斷了第四十團麵。
Dun left: Forty. | 四十。
Tao: You've carried thirty cabbages to the pot, Dun, and not torn a leaf. How? | 你搬了三十顆白菜，一片葉都沒破。怎麼做到的？
Dun: Cabbage doesn't mind. | 白菜不在意。
Tao: And dough does? | 麵團就在意？
Dun: Dough's like a goose. It can tell. | 麵團像鵝。它看得出來。
Yun right: Then pretend it's a cabbage. A long, thin cabbage. | 那就當它是白菜。一棵又細又長的白菜。
Dun: A noodle cabbage. | 麵條白菜。
narrator hide: He took a lump of dough behind the stall and spoke to it kindly. It broke anyway. | 他抱著麵團到攤後，好聲好氣跟它說話。還是斷了。

chapter 4
backdrop 21
narrator: At Qiu's own stall, lotus pastries opened in the hot oil, petal by petal. | 秋大娘的攤上，蓮花酥在熱油裡一瓣瓣綻開。
Tao left: How do they open? Mine just sit there like dumplings. | 怎麼開花的？我的只會蹲著，像餃子。
Qiu right: Fold, roll, fold again. Forty-nine layers, and three cuts on the top. | 摺、擀、再摺。四十九層，頂上劃三刀。
Wen left: Forty-nine. Seven sevens. What a beautiful number. | 四十九。七七四十九。好美的數字。
Qiu: Then the oil does the rest. Not too hot. Pastry's shy. | 其餘的交給油。油別太熱，酥皮怕生。
Tao left: Granny never told me any of that. | 這些婆婆從沒跟我說過。
Qiu: Because she never got one to open. Not once, in four autumns. | 因為她從沒炸開過。四個秋天，一朵都沒有。
Yun left: They opened. Inwards. They were shy. | 開了。往裡頭開。它們怕生。
Qiu: She won the noodles and I won the pastry. She tells everyone she won. | 拉麵她贏，蓮花酥我贏。她逢人就說她贏。
Yun: Noodles count double. Everybody knows that. | 拉麵算兩分。大家都知道。
narrator dim: Tao folded and rolled, and did not hurry once. Wen counted the layers aloud. | 阿桃摺了又擀，一刻也沒趕，文硯在旁數層。
Wen right: Forty-seven, forty-eight... forty-nine. Do not touch it. Nobody sneeze. | 四十七、四十八……四十九。別碰。誰都別打噴嚏。
narrator dim: The pastry went into the oil and sat there. Then, very slowly, it opened. | 蓮花酥下了油鍋，蹲了一會兒，然後慢慢地開了。
Tao left: It opened! Granny, look, it opened! | 開了！婆婆你看，開花了！
Yun right: Outwards, too. Show-off. | 還往外開。愛現。
Dun left: Forty-nine layers. Didn't break. | 四十九層。沒破。
Qiu right: Thin isn't weak, big man. Remember that in the morning. | 薄不等於弱，大個子。明早記住這句。

chapter 5
backdrop 18
narrator: That night the fair lit a fire under the maples, and the two old women sat nearest. | 那夜，秋市在楓樹下生了火，兩個老太太坐得最近。
Qiu right: You salted your noodles twice, that day in the hat. You never used to. | 戴帽子那天，你往麵裡撒了兩次鹽。你以前不會。
Yun left: You saw that. | 你看見了。
Qiu: I see everything. It's my hands that are going, not my eyes. | 我什麼都看得見。不行的是我的手，不是眼睛。
Yun: Your hands? Show me. | 你的手？給我看。
narrator dim: Qiu held them out. They shook a little, the way leaves do before they fall. | 秋大娘伸出雙手。手微微發抖，像快落的葉子。
Qiu: It's my last fair. I sent you a handbill. I expect you lit the fire with it. | 最後一屆了。寄了傳單給你，八成被你拿去生火。
Yun: Very nearly. | 差一點。
Qiu: Pull with me, Yun. Once more. Then I'll know which of us was better, and I can stop. | 阿雲，再跟我比一回。比完知道誰強，我就能歇了。
Yun: I can't taste the salt any more, Qiu. | 秋丫頭，我嚐不出鹹淡了。
Qiu: You never could. You salted by ear. Everybody knew but you. | 你本來就嚐不出，你是聽著撒鹽的。只有你不知道。
Yun: ...Everybody? | ……大家都知道？
narrator dim: On the far side of the fire, Tao looked very hard at the stars. | 火堆另一邊的阿桃，用力地望著星星。
Yun: Very well, I'll pull. Don't cry when I win. | 好吧，我比。我贏了你可別哭。
Qiu: I'll cry if I like. I've been saving it up for fifty years. | 我愛哭就哭。這眼淚我攢了五十年。
narrator hide: Behind them, in the dark, a lump of dough broke for the hundredth time. | 她們身後的黑暗裡，一團麵第一百次斷了。

chapter 6
backdrop 21
narrator: At dawn Dun was still at the board, floured to the elbows, without a single noodle. | 天亮時大墩還在麵案前，滿手麵粉，一根麵也沒有。
Tao left: Dun, you haven't slept! Here. Cabbage, noodles and two pastries. Breakfast. | 大墩，你沒睡！來，白菜、麵，兩個蓮花酥。早飯。
Dun right: Can't. Contest's at noon. | 吃不下。中午就比了。
Tao: Eat it, or I'll tell Dou you skipped breakfast. | 吃，不然我跟豆娘說你不吃早飯。
narrator dim: Dun ate. He carried the tray to the bench on one hand, and spilled not a drop. | 大墩吃了。他單手把托盤端到長凳，一滴湯也沒灑。
Tao: Dun, how do you do that? Nine bowls of soup at once, and you never spill any. | 大墩，你怎麼辦到的？一次九碗湯，從來不灑。
Dun: Walk smooth. Don't look at the soup. Think of the table. | 走得穩。別看湯。想著桌子。
Tao: Then don't look at the noodle. Think of the other end. | 那就別看麵。想著另一頭。
Wen left: I shall write that down, in case it works. | 我先記下來，萬一管用。
narrator dim: Dun took the dough, looked at the maples, and walked his hands apart like two waiters. | 大墩拿起麵團，望著楓樹，兩手像兩個跑堂分頭走。
Wen: Two. Four. Eight. Dun, it is doubling. Do not look! | 二。四。八。大墩，在翻倍了。別看！
Qiu right: Again. Fold it. Don't stop. | 再來。對折。別停。
Wen: Five hundred and twelve. A thousand and twenty-four... | 五百一十二。一千零二十四……
narrator dim: Then Dun looked, and the whole thing fell in a heap, like wet string. | 大墩一看，整把麵塌成一堆，像濕繩子。
Dun left: Looked. | 看了。
Qiu: Ten folds, big man, on your first morning. Go to sleep. You'll do at noon. | 第一個早上就十折。去睡吧，大個子。中午行的。

chapter 7
backdrop 21
narrator: At noon the whole of Maple stood round the board, and a needle was set up on a stand. | 正午，全楓葉鎮圍在麵案邊，架子上立著一根針。
Qiu right: The needle judges. It's never been bribed, and it's never been wrong. | 針當評判。它沒收過賄，也沒看走過眼。
Wen left: Madam Qiu, may I at least count? I am very good at counting. | 秋大娘，至少讓我來數吧？我數數很在行。
Qiu: Count, then. Yun goes first. Age before beauty. | 那你數吧。阿雲先來，老的先請。
Yun left: We're the same age. | 我們同年。
Qiu: You look older. | 你看著老些。
narrator dim: Granny's hands moved as if fifty years had not happened. The noodle went fine as hair. | 婆婆雙手一動，彷彿五十年沒過去。麵細得像頭髮。
Wen right: Twelve folds. Four thousand and ninety-six. And... it threads! | 十二折。四千零九十六根。而且……穿過去了！
Qiu left: Good. Now me. | 很好。換我。
narrator dim: Qiu's hands shook, and then they stopped shaking, and twelve folds went through the needle. | 秋大娘手抖了，又不抖了，十二折的麵也穿過了針。
Wen: Also twelve. A draw! The first in fifty years. | 也是十二折。平手！五十年來頭一回。
Yun right: Don't look so pleased, Qiu. The big one hasn't pulled yet. | 秋丫頭，別得意。大個子還沒拉呢。
narrator dim: Dun stepped up to the board. The crowd stepped back, to give him room. | 大墩走到麵案前。人群往後退，給他騰地方。
Dun left: ...Lot of people. | ……好多人。
Tao right: Don't look at them. Think of the table. I'll be the table. | 別看他們。想著桌子。我就是那張桌子。
narrator hide: She went to the far end of the board, held out her hands, and waited. | 她站到麵案另一頭，伸出雙手，等著。

chapter 8
backdrop 21
narrator: Dun pulled. Nobody in Maple made a sound, and even the leaves stopped falling. | 大墩拉了。全鎮鴉雀無聲，連落葉都停了。
Wen left: Eleven. Twelve. Thirteen! Eight thousand one hundred and ninety-two! | 十一。十二。十三！八千一百九十二根！
narrator dim: The noodle was so fine that the sun shone through it. Qiu lifted one strand to the needle. | 麵細得透光。秋大娘挑起一根，湊向針眼。
backdrop goods 17
narrator hide: It went through the eye, out the other side, and kept on going. | 穿過針眼，從另一頭出來，還一直往前走。
backdrop 21
Qiu right: It threads. Beaten. By a mountain. | 穿過去了。輸了。輸給一座山。
Yun left: Both of us. | 我們倆都輸了。
Qiu: Both of us. So it's a draw, Yun. At last. | 兩個都輸。那就是平手了，阿雲。總算。
Yun: A draw. Does that one count? | 平手。這回算數嗎？
Qiu: That one counts. | 這回算數。
narrator dim: Qiu cried, as she had promised, and used up all fifty years of it at once. | 秋大娘哭了，照她說的，把五十年的份一次哭完。
Tao right: Dun, you won! Thirteen folds! Say something! | 大墩，你贏了！十三折！說句話呀！
Dun left: Millstone? | 石磨呢？
narrator dim: It was granite, as wide as a cartwheel, and four men brought it on poles. | 石磨是花崗岩的，寬如車輪，四個人用槓子抬來。
Dun: Good. Light. | 好。不重。
Qiu right: Take my board too, big man. I've no more use for it, and you've the hands. | 麵案也帶走吧，大個子。我用不上了，正配你的手。
Dun: Keep it. Pull next autumn. Your hands held. | 留著吧。明年秋天再拉。你的手穩住了。

chapter 9
backdrop 6
narrator: They came down the valley the next day, with an armful of maple leaves and a millstone. | 隔天，他們下山谷回家，帶著一把楓葉和一座石磨。
Wen left: Dun, you have carried that since breakfast. Shall we rest? | 大墩，你扛了大半天了。要不要歇歇？
Dun right: Not heavy. | 不重。
Yun left: He isn't carrying it. He's thinking of the other end. | 他不是在扛，他在想著另一頭。
Tao right: Granny, are you glad we went? | 婆婆，你高興我們去了嗎？
Yun: Fifty years, and I've drawn with Qiu at last. I've not been so pleased in ages. | 五十年，總算跟秋丫頭平手。好久沒這麼痛快了。
backdrop 4
narrator: The first frost was on the old street when they turned into it. | 轉進老街時，地上結了第一層霜。
Cat right: Five days. Jin has washed the plates nine times, and Dou has looked up the road ninety. | 才五天，金老闆洗了九遍盤，豆娘望了九十回路。
Dou left: Dun. What's that on your back? | 大墩。你背上是什麼？
Dun right: Millstone. | 石磨。
Dou: For me? | 給我的？
Dun: Won it. Pulling noodles. Thirteen folds. | 贏的。拉麵。十三折。
Tao right: His noodle went through a needle, Dou. Like your tofu. | 他的麵穿過了針眼，豆娘。就像你的豆腐絲。
Dou: Granite. Dun, do you know what it means, giving a girl a millstone? | 花崗岩的。大墩，送姑娘石磨，是什麼意思？
Dun right: Heavy? | 分量很重？
Dou: It means forty years of beans. Come and help me set it up. | 意思是四十年的豆子。來，幫我裝上。
backdrop 3
narrator hide: That night it snowed, and the new stone went round and round, with two people turning it. | 那夜下了雪。店裡新石磨轉呀轉，兩個人一起推。
Yun right: Fresh tofu, and snow on the roof. Nobody is going anywhere until spring. | 新鮮豆腐，屋頂積雪。開春以前，誰也不准出門。
