# Wen plants a kitchen garden behind the inn, by the book, and learns to wait.
person 60 WenStraw | Wen | 文硯
activity 8

chapter 0
backdrop 2
narrator hide: Spring at the Hearth. Tao came back from the market with an empty basket and a long face. | 春天。阿桃從市場回來，籃子空空，臉拉得老長。
Tao left: Greens are dearer than pork this week. Pork! Who pays more for a cabbage than a pig? | 這禮拜青菜比豬肉還貴！誰買白菜花得比買豬多？
Wen right: I have done the sums. We spend more on greens than on anything but rice. | 在下算過了。除了米，我們花最多的就是青菜。
Yun right: In my mother's day we grew our own, behind the kitchen. | 我娘那時候，我們在廚房後面自己種。
Tao left: Behind the kitchen there's a woodpile, a well and the Cat. | 廚房後面只有柴堆、井，和貓。
Cat right: And the sun. The sun is mine. Do not plant anything in my sun. | 還有太陽。太陽是我的，別在我的太陽裡種東西。
Wen right: Then it is settled. I shall grow the greens. I have bought a book. | 那就說定了。青菜在下來種。在下買了一本書。
narrator dim: Wen put it on the table. It was twelve books, tied with string, and the table creaked. | 文硯把書放上桌：十二冊用繩綁著，桌子嘎吱響。
Wen right: "The Complete Farmer." Volume one: soil. Volume twelve: what to do if it all goes wrong. | 《農事全書》。首冊講土，末冊講失敗怎麼辦。
Dun left: Start with twelve? | 先讀第十二冊？
Wen right: I have. Twice. It is very comforting. | 讀過了，兩遍。很令人安心。
Yun right: You've never grown anything, boy. You grew up in Canal, in a house with a pond. | 孩子，你沒種過東西。你在運河坊長大，家有池塘。
Wen right: I grew a great many worries. They came up every year without fail. | 在下種過很多煩惱，年年豐收。
narrator dim: Just then a letter came, carried by Lark, who was out of breath and only a month late. | 這時雲雀氣喘吁吁送來一封信，只遲了一個月。
Lark right: From Kong, at the monastery! He says he's coming, with seeds. | 空師父的信，從廟裡寄來的！他說要帶種子來。
Wen right: When? | 什麼時候？
Lark right: Yesterday. | 昨天。
narrator dim: Outside, an old monk in a wide straw hat was already looking over the back wall at the yard. | 外面，一位戴寬草帽的老和尚已隔著後牆看院子。
Kong right: Good soil. Good sun. A cat in the middle of it. It will do. | 好土，好太陽，中間一隻貓。可以。
narrator hide: Wen looked at the yard, then at his twelve books, then at the monk, and swallowed. | 文硯看看院子，看看書，再看看和尚，嚥了口水。

chapter 1
backdrop 2
narrator hide: The next morning Wen came out to dig in his scholar's gown, with volume one under his arm. | 隔天，文硯穿書生長袍出來挖地，腋下夾著第一冊。
Kong right: You will dig in that? | 你要穿這個挖地？
Wen left: It is my only gown. A scholar does not change for the soil. | 在下只有這件袍子。讀書人不為泥土更衣。
narrator dim: By noon the gown was brown to the knees, and the soil had changed the scholar. | 到中午，袍子膝下全成了泥色，是泥土換了書生。
Kong right: Here. I brought these for whoever dug. I thought it would be Dun. | 拿去。我帶來給挖地的人穿，原以為會是大墩。
narrator dim: It was a green jacket, a dark vest, and a wide straw hat like his own. | 一件綠衣、一件深色背心，和一頂跟他一樣的草帽。
WenStraw left: Well? Do I look like a farmer? | 怎麼樣？在下像農夫嗎？
Tao right: You look like a farmer who does his accounts. | 你像個會記帳的農夫。
WenStraw left: That is the best kind. Volume three says so. | 那是最好的一種。第三冊這麼說。
narrator dim: Wen laid out the rows with string and a ruler. Each was exactly one foot from the next. | 文硯拿繩子和尺拉出一壟壟地，每壟間隔正好一尺。
Dun right: Straight. | 真直。
WenStraw left: Thank you, Dun. Cabbage here, radish here, beans along the wall, scallions by the well. | 謝謝。白菜這邊，蘿蔔那邊，豆子沿牆，蔥靠井。
Kong right: And the seeds? How deep? | 種子呢？多深？
WenStraw left: Volume four says "the depth of a finger". It does not say whose finger. | 第四冊說「一指深」，沒說是誰的手指。
Kong right: Yours. It's your garden. | 你的。這是你的菜園。
narrator dim: Wen planted every seed to the depth of his own first finger, and measured each one twice. | 文硯按自己食指的深度種下每一粒，每粒量兩次。
Cat right: You have planted the beans in my sun. I shall remember that. | 你把豆子種在我的太陽裡了。我會記住的。
WenStraw left: Now what, master Kong? | 接下來呢，空師父？
Kong right: Now the hardest part. Now you do nothing at all. | 接下來最難：什麼都別做。
narrator hide: Wen looked as if he had been told to sit the examination with no brush. | 文硯的表情，像是被告知要空著手進考場。

chapter 2
backdrop 2
narrator hide: On the first day nothing came up. On the second day nothing came up. Wen was in pieces. | 第一天什麼都沒長。第二天也沒有。文硯快崩潰了。
WenStraw left: I shall just look, to see whether the radish is alive. Just one. | 在下就看一眼，看蘿蔔還活著沒。就一顆。
Kong right: If you dig it up to look, it stops being alive. | 你挖出來看，它就不活了。
WenStraw left: Volume seven says seeds need care. | 第七冊說種子需要照顧。
Kong right: Volume seven means water. Not staring. | 第七冊說的是澆水，不是盯著看。
narrator dim: Wen watered. Then he watered again, to be sure. Then Dun took the bucket away. | 文硯澆了水，怕不夠又澆一次。大墩把水桶拿走了。
Dun left: Drowning. | 要淹死了。
Tao right: Wen, come and have lunch. Seeds don't grow faster with you watching. | 文硯，來吃午飯。你盯著，種子也不會長得快。
WenStraw left: How do you know? Nobody has ever watched hard enough to find out. | 你怎麼知道？沒人認真盯過，怎麼證明？
Yun right: Mind me, boy. It's like the examinations. Were you any good at waiting for the list? | 聽好，孩子。這跟考試一樣。你等放榜時等得住嗎？
WenStraw left: No. I read the list eleven times, and then four more. | 等不住。榜單在下讀了十一遍，又多讀四遍。
Yun right: And did the list change? | 那榜單變了沒？
WenStraw left: No. I was fifteenth every time. | 沒有。每一遍都是第十五名。
Kong right: Seeds are the same. They come up when they're ready, not when you look. | 種子也一樣。該長的時候就長，不是你看的時候長。
backdrop 3
narrator hide: That night it rained. In the morning they found Wen asleep in the yard, under an umbrella. | 那晚下雨。早上大家發現文硯撐著傘，睡在院子裡。
Tao left: Wen! Have you been out here all night? | 文硯！你整夜都在外面？
WenStraw right: The rain was very heavy. I held the umbrella over the radish. | 雨太大了。在下替蘿蔔撐傘。
Tao left: Radish likes rain, Wen. | 蘿蔔喜歡雨，文硯。
WenStraw right: I know. Volume two. But this one looked frightened. | 在下知道，第二冊寫了。可是這顆看起來很害怕。
narrator hide: Tao did not say that you cannot see a radish under the soil. She brought him a hot bun. | 阿桃沒說土裡的蘿蔔看不見，只給他端了個熱包子。

chapter 3
backdrop 2
narrator hide: On the seventh morning Wen ran into the kitchen without his hat, which had never happened. | 第七天早上，文硯沒戴帽子就衝進廚房，前所未有。
WenStraw left: Green! There is green! Tao, Dun, Granny! Green! | 綠了！冒綠了！阿桃、大墩、婆婆！綠了！
narrator dim: Along every straight row stood a line of tiny leaves, exactly one foot from the next. | 每壟直直的地上都冒出一排小葉，壟距正好一尺。
Tao right: Wen, they're beautiful! That's lunch in a month! | 文硯，好漂亮！一個月後就是午飯了！
WenStraw left: Thirty-one days, for the greens. I have made a table. | 青菜要三十一天。在下列了表。
Kong right: Now you must guard them. Every sparrow in the street has seen them too. | 現在得守著。整條街的麻雀也都看見了。
narrator dim: On the wall sat eleven sparrows, in a row, as straight as Wen's. | 牆頭坐著十一隻麻雀，排得跟文硯的菜壟一樣直。
WenStraw left: A scarecrow. Volume nine. A figure that frightens birds. | 稻草人。第九冊。用來嚇鳥的人形。
narrator dim: Wen made one from a broom and his muddy scholar's gown, and put his old scholar's hat on it. | 文硯用掃把和泥袍紮了個稻草人，戴上舊書生帽。
Dun right: Looks like you. | 像你。
WenStraw left: Good. Sparrows will think I am watching. | 很好。麻雀會以為在下在看著。
narrator dim: The sparrows looked at the scarecrow. Then they all flew over and sat on it. | 麻雀看看稻草人，然後全飛過去坐在它身上。
Yun right: They think it's a scholar. Nobody is afraid of a scholar. | 牠們以為是書生。誰怕書生啊。
WenStraw left: That is unkind, and also true. | 這話刻薄，但也是真的。
Cat right: Step aside. This is work for the management. | 讓開。這是管理階層的工作。
narrator dim: The Cat went into the garden, sat in its sun among the beans, and looked at the sparrows. | 貓走進菜園，坐在豆子間牠的太陽裡，看著麻雀。
narrator dim: It did nothing else at all. The sparrows left at once, and did not come back. | 牠什麼也沒做。麻雀立刻全飛走了，再也沒回來。
Kong right: You see? The Cat knows. It is the hardest part. | 看到沒？貓懂。最難的就是這個。
WenStraw left: The Cat has learned nothing from a book. | 貓從沒讀過書。
Cat right: That is why I am good at things. | 所以我什麼都在行。

chapter 4
backdrop 2
narrator hide: Thirty-one days later, exactly as the table said, Wen brought in the first basket. | 三十一天後，正如表上寫的，文硯提進第一籃菜。
WenStraw left: Greens, one basket. Radish, eleven. Scallions, a handful. Beans, not yet, but hopeful. | 青菜一籃，蘿蔔十一根，蔥一把。豆子還沒，有望。
Tao right: Wen. That's the best basket I've ever seen. | 文硯，這是我見過最好的一籃菜。
WenStraw left: It is small. The market sells more in an hour. | 很少。市場一個時辰就賣得比這多。
Tao right: The market didn't hold an umbrella over any of them. | 市場可沒替哪根蘿蔔撐過傘。
narrator dim: Tao made a soup of the greens and the radish, and nothing else. Nothing else was needed. | 阿桃只用青菜和蘿蔔煮湯，別的都不必放。
Kong right: Good. It tastes of waiting. | 好。喝得出等待的味道。
Yun right: It tastes like my mother's garden. I'd forgotten that. | 喝起來像我娘的菜園。我都忘了。
Dun right: More? | 還有嗎？
Tao right: There's always more, Dun. Wen's growing it. | 永遠都還有，大墩。文硯在種。
narrator dim: Wen opened the ledger, and wrote for a long time. | 文硯翻開帳本，寫了很久。
WenStraw left: "Greens. Cost: twelve volumes, one gown, thirty-one days and one night of rain." | 「青菜：書十二冊，袍一件，三十一天，雨一夜。」
Tao right: And the value? | 那值多少？
WenStraw left: I have left it blank. Some things do not go in a ledger. | 在下留了白。有些東西記不進帳本。
Yun right: Now he understands cooking. All those books, and he learns it from a radish. | 現在他懂做菜了。讀了那麼多書，竟是跟蘿蔔學的。
Kong right: I must go back to the monastery. Keep the hat, Wen. It suits you. | 我得回廟裡了。帽子留著，文硯，很適合你。
WenStraw left: Master Kong, what should I plant next? | 空師父，下一季該種什麼？
Kong right: Whatever Tao wants for lunch. | 阿桃午飯想吃什麼，就種什麼。
narrator dim: Tao wanted everything. The garden grew very quickly after that. | 阿桃什麼都想吃。從此菜園長得飛快。
narrator hide: The scarecrow kept its hat on, and every morning the sparrows came to sit with it and read. | 稻草人一直戴著帽子，麻雀每天早上都來陪它讀書。
