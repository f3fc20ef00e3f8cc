# December on the rooftop: deep snow, year's-end sweeping and accounts, guests from the old road, and the year's last night.
rooftop 3 1

day 0 question 4 reply 6 end 7 award 5 3
A: Snowball fight | 打雪仗
B: Snow angels | 躺雪地畫天使
narrator hide: The roof was white from end to end, and nobody had stepped on it yet. | 屋頂從頭白到尾，還沒人踩過。
Tao left: Nobody move. It's perfect. I want to ruin it properly. | 誰都別動。太完美了，我要好好把它弄亂。
Wen right: Please ruin it somewhere that is not my side. | 請到在下這邊以外的地方去弄亂。
Tao left: A snowball fight, or snow angels? | 打雪仗，還是躺下來畫雪天使？
narrator dim: Tao threw first. Dun threw once, gently, and Wen disappeared. | 阿桃先丟。大墩只輕輕丟了一顆，文硯就不見了。
Wen right: I surrender. From inside this drift. | 在下投降。在雪堆裡投降。
narrator dim: They lay in a row and waved their arms. Dun's angel was the size of a cart. | 他們躺成一排揮手臂。大墩的天使有一輛車那麼大。
Cat left: The cat's angel is the finest. Observe the tail. | 貓的天使最好。請看尾巴。

day 1 question 4 reply 6 end 7 award 3 5
A: Into the hot pot | 下火鍋
B: Fry it crisp | 煎得脆脆的
narrator: Dou came up the ladder with a tray of tofu frozen hard as roof tiles. | 豆娘端著一盤凍得跟瓦片一樣硬的豆腐爬上來。
Dou left: It froze on the way. I'm so sorry. I'll make more. | 路上凍住了。真對不起，我再做一盤。
Tao right: Don't you dare! Frozen tofu is full of holes. Holes hold soup! | 千萬別！凍豆腐全是孔，孔會吸湯！
Dou left: Then you choose. Hot pot, or the pan? | 那你來選。下火鍋，還是下鍋煎？
narrator dim: The tofu drank the broth like a sponge that loved its work. | 凍豆腐吸湯，像一塊熱愛工作的海綿。
Dou left: I'll freeze it on purpose from now on. | 以後我要故意把它凍起來。
narrator dim: The tofu fried up crisp outside and soft within, like a good winter coat. | 豆腐煎得外脆內軟，像一件好冬衣。
Dou left: I never knew my tofu could be brave. | 我從不知道我的豆腐這麼勇敢。

day 2 question 4 reply 6 end 8 award 5 3
A: Search for it | 把它找出來
B: Let the cat pay | 讓貓來付
narrator: Wen had been at the year's accounts since noon. His lamp was the last light on the roof. | 文硯從中午算年帳到現在，屋頂只剩他的燈亮著。
Wen left: The year does not balance. By one copper coin. | 今年的帳不平。差一文錢。
Tao right: One coin? That's nothing! That's a bun! | 一文？那不算什麼！才一個包子！
Wen left: It is one coin of truth. Do we search for it, or does the landlord pay? | 那是一文錢的真相。去找，還是讓房東付？
narrator dim: They searched till midnight. The coin was under Wen's own inkstone, smug. | 找到半夜，那文錢就在文硯的硯台底下，很得意。
Wen left: The year balances. I may sleep. I may even dream. | 帳平了。在下可以睡了，甚至可以做夢了。
narrator dim: The cat fetched a coin from its secret hoard and dropped it on the ledger. | 貓從私藏裡叼出一文錢，丟在帳本上。
Cat right: Put it down as rent. Paid by the landlord, to himself. | 記作房租。房東付給自己的。
Wen left: That is not how rent works. It balances. I'll allow it. | 房租不是這樣算的。不過帳平了，准了。

day 3 question 5 reply 8 end 9 award 3 5
A: Dun lends his scarf | 大墩借圍巾
B: Make him a bed | 給牠鋪個窩
narrator: A goose stood at the top of the ladder, covered in snow, looking furious. | 梯子頂上站著一隻鵝，渾身是雪，一臉怒氣。
Dun left: ...Honk. | ……鵝將軍。
Tao right: He's come all the way from the bridge. He must be cold. Dun, he's shivering. | 牠從橋那邊一路走來，一定很冷。大墩，牠在發抖。
Dun left: So am I. | 我也在抖。
Tao right: Dun, will you lend him your scarf, or shall we make him a bed for the night? | 大墩，你要借牠圍巾，還是給牠鋪個窩過夜？
narrator dim: Dun held out his scarf at arm's length. The goose took it, and, after thought, did not bite. | 大墩伸長手遞出圍巾。鵝接過去，想了想，沒咬人。
Dun left: ...We're friends now. I think. | ……我們算朋友了吧。大概。
narrator dim: Honk walked home to the bridge in the scarf, honking at every door. | 鵝將軍圍著圍巾走回橋頭，見門就叫。
narrator dim: They made him a nest of straw by the chimney. He slept one night and left at dawn, honking. | 在煙囪邊鋪了稻草窩。牠睡一夜，天亮叫著走了。
Cat right: A second landlord. For one night. Acceptable. | 來了第二個房東。只一晚，勉強接受。

day 4 question 4 reply 6 end 7 award 5 3
A: Tell him straight | 直接告訴他
B: Feed him first | 先餵飽他
narrator: Mr Jin climbed up in a fur coat so big that he had to come up the ladder sideways. | 金老闆穿著一件大皮裘，只能側著身子爬梯子。
Jin left: Granny Yun! This coat cost more than your inn. Now, your secret recipe. | 雲婆婆！這件皮裘比你的店還貴。好了，秘方呢。
Yun right: Still asking. Forty years, he's asked. | 還在問。問了四十年了。
Tao right: Granny, do we tell him straight, or feed him first? | 婆婆，直接告訴他，還是先餵飽他？
Yun right: The secret is a good warm coat. You've got one. Go home and cook. | 秘方是一件好的暖外套。你有了，回去煮吧。
Jin left: That's... that's not a recipe! Is it? | 這……這不是食譜啊！是嗎？
narrator dim: Jin ate two bowls of Granny's soup and forgot to ask again until he was home. | 金老闆喝了兩碗婆婆的湯，回到家才想起忘了問。
Jin left: Next year! Next year I'll have it! | 明年！明年一定問到！

day 5 question 4 reply 6 end 8 award 3 5
A: Name it for Granny | 用婆婆命名
B: Name it for lunch | 用午餐命名
narrator hide: The snow clouds had gone. The night was so clear that the stars looked close enough to eat. | 雪雲散了。夜空清得星星近在眼前，好像能吃。
Wen left: That one has no name in any of my books. I have looked. It is new. | 那顆星在下的書裡都沒名字。查過了，是新的。
Tao right: Then it's ours! What do we call it? | 那就是我們的！叫什麼好？
Wen left: Something fitting. After Granny, or after lunch? | 要貼切的。用婆婆命名，還是用午餐命名？
narrator dim: Wen wrote "Granny's Star" in the margin of his star book. | 文硯在星書的空白處寫上「婆婆星」。
Yun right: It's very small. I'll grow into it. | 挺小的。我會長大配得上它。
narrator dim: The star was named Noodle, in a very serious hand. | 那顆星被鄭重其事地命名為「麵條」。
Tao right: It even looks a bit like one. If you squint. | 瞇起眼看，還真有點像。
Dun right: It's round. | 它是圓的。

day 6 question 4 reply 6 end 8 award 5 3
A: Pour hot water | 澆熱水
B: Let Dun pull | 讓大墩拉
narrator: The well bucket had frozen to the bottom of the well. The rope stood straight up. | 井裡的水桶凍住了。繩子直直地立著。
Tao left: We need water for the soup! Soup first, then everything else! | 煮湯要用水！先有湯，才有一切！
Wen right: We could pour hot water down, but we have no water to heat. That is the problem. | 可以澆熱水下去，但沒水可燒。這正是問題所在。
Tao left: We've got snow! Melt it and pour, or let Dun pull? | 我們有雪！化雪去澆，還是讓大墩拉？
narrator dim: They melted a pot of snow, poured it in, and the bucket came free with a sigh. | 他們化了一鍋雪倒下去，水桶嘆了口氣，鬆開了。
Wen right: Snow to free water. There is a poem in it. I will not write it. | 用雪解救水。這裡頭有首詩。在下不寫了。
narrator dim: Dun pulled. The bucket came up, and so did a round block of ice, shaped like the well. | 大墩一拉，水桶上來了，還帶上一根井形的圓冰柱。
Dun left: Oops. | 糟了。
narrator dim: The block sat on the roof all winter. The cat used it as a throne. | 那塊冰在屋頂放了一整個冬天，成了貓的寶座。

day 7 question 4 reply 6 end 7 award 3 5
A: Drink the tea | 喝藥茶
B: Go for a walk | 出去走走
narrator: Doctor Ma climbed the ladder with his bag and looked at everyone in turn, very closely. | 麻大夫提著藥箱爬上來，挨個仔細瞧。
Ma left: I do this every winter. Tongues out. Yes, the cat too. | 我每年冬天都來一趟。把舌頭伸出來。對，貓也要。
Cat right: I have never been so insulted in a kind way. | 從沒人這麼客氣地冒犯過我。
Ma left: You all need warming. A bitter tea, or a brisk walk? Granny chooses. | 大家都得暖暖身子。苦茶，還是快走？婆婆決定。
narrator dim: The tea was so bitter that Wen's face folded in half. Then he felt wonderful. | 茶苦得文硯的臉對折起來。然後他覺得好極了。
Yun left: Bitter things work. Like me. | 苦的東西才有用。跟我一樣。
narrator dim: They marched round the snowy town three times. Granny led, fastest. | 他們在雪地裡繞鎮走了三圈。婆婆帶頭，走得最快。
Ma left: Granny, you don't need a doctor. You need a slower family. | 婆婆，您不需要大夫，需要一家走慢點的人。

day 8 question 4 reply 6 end 7 award 5 3
A: Give it now | 現在給
B: Wrap it up first | 先包起來
narrator: Hong had come up from Willow alone, carrying something hidden in his jacket. | 洪叔獨自從柳鎮來，外衣裡藏著東西。
Hong left: A scarf. For Qing. I knitted it. Badly. Red on one end, white on the other. | 給青嬸的圍巾，我織的，很爛。一頭紅，一頭白。
Tao right: Like your two broths! She'll love it. Or throw it at you. Or both. | 就像你們的兩種湯！她會喜歡，或拿來丟你。
Hong left: Should I give it to her tonight, or wrap it for the New Year? | 今晚就給她，還是包起來過年再給？
narrator dim: He went home that night. The next morning Qing was seen wearing it, white end out. | 他當晚就回去了。隔天青嬸圍著它，白頭朝外。
Tao right: White end out! That's love, in Willow. | 白頭朝外！在柳鎮，這就是愛。
narrator dim: Wen wrapped it in paper with two colours, folded exactly down the middle. | 文硯用兩色紙把它包起來，正好從中間對折。
Hong left: A chalk line, in paper. She'll laugh. Then she'll cry. Then she'll argue. | 紙做的粉筆線。她會笑，然後哭，然後吵。

day 9 question 4 reply 6 end 8 award 3 5
A: Issue the permit | 發許可
B: Fine the sky | 罰天空
narrator: Yan the gatekeeper arrived with his rule book under one arm and snow on his hat. | 嚴門官夾著規章爬上來，帽子上積了雪。
Yan left: Snow has fallen on the inn without a permit. I have come to see to it. | 雪未經許可落在貴店。本官特來處理。
Wen right: Sir, the snow fell on the whole town. | 大人，整個鎮都下了雪。
Yan left: The town has a permit. Your roof does not. Permit, or a fine on the sky? | 鎮上有許可，貴店屋頂沒有。發許可，還是罰天空？
narrator dim: Yan wrote out a snow permit, stamped it, and pinned it to the chimney. | 嚴門官寫好一張降雪許可，蓋了章，釘在煙囪上。
Yan left: You may now be snowed upon. Lawfully. | 貴店現在可以依法下雪了。
narrator dim: Yan wrote a fine, addressed it "to the sky", and held it up. The snow stopped. | 嚴門官寫張罰單給「天空」，一舉起來，雪停了。
Yan left: Rules work. People simply don't believe me. | 規矩管用。只是大家不信本官。
Wen right: It started again as soon as he left. | 他一走，雪又下了。

day 10 question 4 reply 6 end 7 award 5 3
A: A fish lantern | 魚燈
B: A rabbit lantern | 兔子燈
narrator: Yue the lantern maker came up with paper, bamboo and glue, and a cold nose. | 月娘帶著紙、竹和漿糊上來，鼻頭凍得紅紅的。
Yue left: Long nights need lanterns. I'll make you one to keep. | 長夜要有燈籠。我給你們做一盞留著。
Tao right: Can it be one that looks like food? | 能做一盞看起來像吃的嗎？
Yue left: Everything looks like food to you. A fish, or a rabbit? | 你看什麼都像吃的。要魚，還是兔子？
narrator dim: The fish lantern swam above the roof all evening, red and gold, one eye winking. | 魚燈整晚在屋頂上游，紅紅金金，一隻眼眨呀眨。
Cat left: I may have to attack it. As a duty. | 我可能得撲它。這是職責。
narrator dim: The rabbit lantern had long ears and a little white tail, and glowed by the chimney. | 兔子燈耳朵長長，尾巴小白，在煙囪邊亮著。
Dun right: Cute. Don't tell. | 可愛。別說出去。

day 11 question 4 reply 6 end 7 award 3 5
A: Brush it out | 梳開
B: Leave it wild | 讓它蓬著
narrator: The cat's winter fur had come in all at once. It was now nearly round. | 貓的冬毛一下子全長出來了，現在幾乎是圓的。
Wen left: Sir, you have doubled. Are you well? | 掌櫃，您變成兩倍大了。身子還好嗎？
Cat right: I am magnificent. I am also full of burrs. | 我很壯觀。我身上也全是芒刺。
Wen left: Shall I brush it out, or do you prefer it wild? | 要在下幫您梳開，還是您喜歡蓬著？
narrator dim: Wen brushed for an hour. The fur he brushed out would have made a second cat. | 文硯梳了一個時辰。梳下的毛夠再做一隻貓。
Cat right: Keep it. For emergencies. | 收著。應急用。
narrator dim: The cat stayed round all winter, and sat on the ridge like a small grey moon. | 貓蓬了一整個冬天，坐在屋脊上像輪灰月亮。
Cat right: Admire me. From there. | 欣賞我吧。站遠一點。

day 12 question 4 reply 6 end 8 award 5 3
A: One to each town | 每鎮一封
B: One very long letter | 一封很長的信
narrator: The year was ending. Wen sat with a stack of paper and a frown. | 一年要過完了。文硯對著一疊紙，皺著眉。
Wen left: We owe thanks to thirty-one towns. That is a great deal of thanks. | 我們欠三十一個鎮一聲謝。這是好多聲謝。
Tao right: Lark can carry them! She'll be late, but they'll get there. | 雲雀可以送！會遲到，但總會送到。
Wen left: One letter for each town, or one very long letter that goes round? | 每鎮寫一封，還是寫一封很長的輪流傳？
narrator dim: Wen wrote thirty-one letters. Tao added a recipe to every one. | 文硯寫了三十一封信，阿桃每封都附了一道食譜。
Wen left: They are no longer letters. They are a cookbook with greetings. | 這已經不是信了，是附問候的食譜集。
narrator dim: The long letter unrolled from the roof to the street. Dun added one line at the end. | 長信從屋頂一直攤到街上。大墩在最後加了一句。
Dun right: "Thanks. Come eat." | 「謝謝。來吃飯。」
Wen left: He has summed up thirty feet in four words. I am jealous. | 他四個字概括了三丈長的信。在下很嫉妒。

day 13 question 4 reply 6 end 7 award 3 5
A: Dun pulls it | 大墩拉
B: The dog pulls it | 狗來拉
narrator: Dun had nailed a sledge together from the old door of the shed. | 大墩用棚子的舊門釘了一架雪橇。
Tao left: The lane's all ice! We can slide all the way to the market! | 巷子全結冰了！可以一路滑到市場！
Dun right: Who pulls? | 誰拉？
Tao left: You, or the neighbours' dog? He's been waiting at the gate all morning. | 你，還是鄰居的狗？牠在門口等了一早上。
narrator dim: Dun pulled the sledge with Tao, Wen and Granny on it, at a gentle trot. | 大墩拉著坐了阿桃、文硯和婆婆的雪橇，輕快小跑。
Yun right: Faster. I'm old, not fragile. | 快點。我老，又不是易碎品。
narrator dim: The dog pulled with great joy in a straight line, past the market and into the river reeds. | 狗興高采烈地拉，直直衝過市場，衝進河邊蘆葦。
Wen right: We are lost. Happily, but lost. | 我們迷路了。很開心，但迷路了。

day 14 question 5 reply 7 end 8 award 5 3
A: Let her carry it | 讓她自己搬
B: Race her for it | 跟她比賽
narrator: Ou had come from Lotus with her grandfather, carrying a coal basket bigger than herself. | 阿藕和爺爺從蓮鎮來，背著一個比她還大的煤簍。
Ou left: It's a present. I'm carrying it. Nobody help. | 這是禮物。我自己背。誰都別幫。
Tao right: It's up a ladder! Four floors! In the snow! | 要爬梯子！四層樓！還下著雪！
Ou left: I know where it is. I can count. | 我知道在哪兒。我會數。
Tao right: Dun, do we just let her, or make it a race? | 大墩，我們就讓她背，還是跟她比賽？
narrator dim: Ou carried the basket up, step by step, refusing three hands and a rope. | 阿藕一步步背上來，拒絕了三隻手和一根繩子。
Ou left: There. Warm winter. From Lotus. | 好了。暖暖過冬。蓮鎮送的。
narrator dim: Tao raced her with a bucket of coal. Ou won. Tao had made very sure she did. | 阿桃提桶煤跟她比。阿藕贏了，阿桃用心地輸了。
Ou left: You let me win. I'm not a baby. ...Again? | 你故意讓我。我又不是小孩。……再比一次？

day 15 question 4 reply 6 end 8 award 3 5
A: Roll in the snow | 在雪裡打滾
B: Wrap in a blanket | 裹毯子
narrator: Kong the monastery cook came up the ladder. Behind him came a panda, slowly. | 空師父爬上梯子，後面慢慢跟著一隻熊貓。
Kong left: He wanted to see the snow in town. It is different from the mountain's, he says. | 牠想看看鎮上的雪。牠說跟山上的不一樣。
Wen right: He says? | 牠說？
Kong left: Tea helps. So, should he roll in it, or watch it from a blanket? | 喝了茶就懂了。那麼，讓牠打滾，還是裹毯子看？
narrator dim: The panda rolled from one end of the roof to the other and became a large snowball. | 熊貓從屋頂這頭滾到那頭，滾成一顆大雪球。
Kong left: Town snow is good snow. He says. | 鎮上的雪是好雪。牠說的。
narrator dim: The panda sat in a blanket with a bowl of tea and watched the snow fall, very content. | 熊貓裹著毯子捧著茶，看雪落下，心滿意足。
Dun right: Same. Exactly. | 我也一樣。
narrator dim: Dun sat down beside it in his blanket. They looked like two hills. | 大墩裹著毯子坐到牠旁邊。兩座山似的。

day 16 question 4 reply 6 end 7 award 5 3
A: Tell him | 告訴他
B: See how tall it gets | 看能堆多高
narrator: Dun had been standing still by the chimney for an hour. Snow had piled up on his hat. | 大墩在煙囪邊站了一個時辰沒動，帽子上積了雪。
Wen left: It is a hand high already. It has a little peak. | 已經一掌高了，還有個小尖頂。
Tao right: He hasn't noticed. He's watching the street. | 他沒發現，在看街上。
Wen left: Do we tell him, or see how tall it gets? | 要告訴他，還是看能堆多高？
Tao right: Dun, there's a mountain on your head. | 大墩，你頭上有座山。
narrator dim: Dun bowed politely. The mountain landed on the cat. | 大墩客氣地一鞠躬，那座山落在貓身上。
narrator dim: It grew two hands high, then three. A sparrow landed on top. | 雪長到兩掌高，然後三掌。一隻麻雀停在頂上。
Dun right: ...I know. I'm being a tree. For the bird. | ……我知道。我在當樹。給鳥的。

day 17 question 4 reply 6 end 7 award 3 5
A: Show him the books | 給他看帳
B: Show him the kitchen | 給他看廚房
narrator: Shen, the head of the cooks' guild, came to inspect the inn before the year's end. | 廚師公會的沈會長年底前來巡店。
Shen left: Every inn on the list gets a visit in winter. Most inns hide. | 名冊上的店，冬天都要巡。多數的店都躲起來。
Tao right: We don't hide! We don't know how! | 我們不躲！我們不會躲！
Shen left: Good. Show me the books, or show me the kitchen? | 好。給我看帳，還是看廚房？
narrator dim: Wen laid the ledger open. Shen read it and raised one eyebrow, then the other. | 文硯攤開帳本。沈會長讀著，兩道眉毛先後挑起。
Shen left: Balanced to the coin. I've never seen that. It's slightly frightening. | 一文不差。從沒見過。有點嚇人。
narrator dim: Shen tasted every pot. At the last one he took off his hat. | 沈會長嚐遍每一鍋。到最後一鍋，他摘下了帽子。
Shen left: I'll stop visiting. I'll start eating here instead. | 我不巡了。以後改來吃飯。

day 18 question 4 reply 6 end 7 award 5 3
A: Breathe on it | 呵口氣
B: Write in the snow | 在雪上寫
narrator: Wen dipped his brush and pulled it out stiff as a stick. The ink had frozen solid. | 文硯提筆一蘸，拿出來硬得像根棍子。墨凍住了。
Wen left: I must write tonight's entry. I have not missed a night in eight years. | 今晚的日記得寫。八年來在下沒漏過一晚。
Tao right: Breathe on it! Or write in the snow. It's paper everywhere up here. | 呵口氣！或者寫在雪上。這上頭到處都是紙。
Wen left: Breathe, or snow? | 呵氣，還是寫雪？
narrator dim: Wen breathed on the ink until it moved again, and wrote one line. "Cold. Happy." | 文硯呵氣把墨呵開，寫了一行：「冷。開心。」
Wen left: Short, because I was breathing between words. | 寫得短，因為字與字之間在呵氣。
narrator dim: Wen wrote the whole entry across the roof with a stick, in perfect characters. | 文硯拿樹枝在整個屋頂寫完日記，字字工整。
Cat right: You wrote over my spot. I shall sit on the verbs. | 你寫在我的位子上了。我要坐在動詞上。

day 19 question 4 reply 6 end 8 award 3 5
A: Tao teaches her | 阿桃教她
B: Lan teaches Fu | 蘭小姐教福管家
narrator: Lan had come from Garden wrapped in so many furs that Fu had to point her up the ladder. | 蘭小姐裹著好幾層毛皮，由福管家指路上了梯子。
Lan left: I want to learn to make one thing. Something hot. With my own hands. | 我想學做一樣東西。熱的。用我自己的手。
Fu right: Miss, your hands have never touched flour. | 小姐，您的手從沒碰過麵粉。
Lan left: Then they'll start tonight. Who teaches whom? | 那今晚開始。誰教誰？
narrator dim: Tao showed her scallion pancakes. Lan's first one was square, and she was proud of it. | 阿桃教她煎蔥油餅。她的第一張是方的，很得意。
Lan left: It's mine. I'm eating all of it. | 是我的。我要全吃掉。
narrator dim: Lan learned one pancake from Tao, then taught Fu, who burnt three. | 蘭小姐學了一張，轉教福管家。他燒焦了三張。
Fu right: I have served her for twenty years. Tonight she served me. | 我服侍小姐二十年，今晚換她服侍我。
Lan left: Don't cry, Fu. Eat. | 福，別哭了。吃。

day 20 question 4 reply 6 end 7 award 5 3
A: Sweep every corner | 每個角落都掃
B: Spare the spider | 留下蜘蛛
narrator: Year's end, and Granny declared that all the year's dust would leave the house tonight. | 年終了，婆婆宣布今晚全年的灰塵都得出門。
Yun left: Brooms up. Dun, rafters. Wen, shelves. Tao, stop eating. | 拿掃帚。大墩掃樑，文硯掃架，阿桃別吃了。
Dun right: A spider. In the corner. Asleep. | 有隻蜘蛛。角落裡。睡著了。
Yun left: Every corner clean, I said. Or is it family? | 我說了每個角落都要乾淨。還是牠算家人？
narrator dim: The inn shone. Dun carried the spider out on a leaf and put it in the woodshed. | 店裡亮晶晶。大墩用葉子把蜘蛛移到柴房。
Yun left: Clean. Now it's a new year's house. | 乾淨了。這才是過新年的屋子。
narrator dim: They cleaned everything but one corner, where the spider slept through the whole fuss. | 除了一個角落，全都打掃乾淨。蜘蛛從頭睡到尾。
Yun left: One corner for luck. My mother did that too. | 留一角給福氣。我娘也是這麼做的。

day 21 question 4 reply 6 end 8 award 3 5
A: The copper bottle | 銅湯婆
B: A brick from the stove | 爐裡的磚
narrator hide: Granny sat with her knees in a blanket. She said nothing about them, which was how one knew. | 婆婆把膝蓋裹在毯子裡，什麼都不提。這就知道了。
Tao left: Your knees are bad tonight. | 您今晚膝蓋不舒服。
Yun right: My knees are old. They're allowed to complain. I'm not. | 我的膝蓋老了，准它抱怨。我不准。
Tao left: Then I'll warm them without asking. The copper bottle, or a hot brick? | 那我不問就幫它暖。銅湯婆，還是熱磚頭？
narrator dim: Tao filled the old copper bottle, and tied it in a cloth with a bow on top. | 阿桃把舊銅湯婆灌滿熱水，用布包好，上面打個結。
Yun right: A bow. As if it were a present. ...It is, I suppose. | 還打個結，像送禮似的。……也算是吧。
narrator dim: Dun wrapped a stove brick in flannel and laid it by her feet, as he had for camels. | 大墩拿絨布包了爐磚放她腳邊，像當年照顧駱駝。
Yun right: A camel. He's treating me like a camel. | 駱駝。他把我當駱駝。
Dun left: Best camels. Good ones. | 最好的駱駝。很好的那種。

day 22 question 4 reply 6 end 7 award 5 3
A: Taste it straight | 直接嚐
B: Pour it in the pot | 倒進鍋裡
narrator: Chen had sent a jar of winter vinegar with a note: "Sourest yet. You're welcome." | 陳伯寄來一罈冬醋，附言：「史上最酸。不用謝。」
Tao left: He's made it even sourer. Is that possible? | 他又做得更酸了。這可能嗎？
Wen right: I can feel my teeth moving from here. | 在下在這裡就感覺牙齒在動。
Tao left: A sip straight from the jar, or into the hot pot? | 從罈裡直接嚐一口，還是倒進火鍋？
narrator dim: Tao sipped. Her whole face went to the middle and stayed there for a while. | 阿桃一嚐，整張臉皺到中間，好一會兒沒散開。
Tao left: Wonderful! I'll write and tell him it was awful. He'll be so pleased. | 太棒了！我要回信說難喝極了。他會高興死。
narrator dim: One spoon in the pot and the broth woke up, sharp and bright, like a cold morning. | 一勺下鍋，湯就醒了，又亮又利，像寒冷的早晨。
Wen right: Pork that sings. Now I remember. | 會唱歌的豬肉。在下想起來了。

day 23 question 4 reply 6 end 7 award 3 5
A: Lend him a coat | 借他外套
B: Quiz him instead | 考考他
narrator: Gu from the Tower had climbed onto the roof with a pile of books and no coat at all. | 塔鎮的顧秀才抱著一堆書爬上屋頂，沒穿外套。
Gu left: The next examination is in three years. I'm starting early. Cold keeps me awake. | 下次考試還有三年。我提早準備。冷能提神。
Wen right: I said that too, once. Then I got a coat. It is much better. | 在下也說過這話。後來有了外套，好多了。
Gu left: Then lend me one, or quiz me till I'm too busy to freeze? | 那借我一件，或者考我，考到我忙得不會冷？
narrator dim: Gu wore Wen's old robe. It had ink on both sleeves and two failed years in its lining. | 顧秀才穿上文硯的舊袍，兩袖墨漬，內藏兩次落榜。
Gu left: It's lucky, isn't it? It must be! | 這件很吉利吧？一定是！
narrator dim: Wen asked him thirty questions. Gu answered twenty-nine and argued with the last. | 文硯出了三十題。他對了二十九，跟末題吵起來。
Wen left: He's right, you know. The book's wrong. I'm warm now. | 他說得對。書錯了。在下現在暖和了。

day 24 question 5 reply 7 end 8 award 5 3
A: Wish for lunch | 許願吃午餐
B: Wish for nothing | 什麼都不許
narrator: Tao had cut red paper into strips, one for each of them, to tie to the chimney. | 阿桃把紅紙剪成長條，每人一張，要綁在煙囪上。
Tao left: Write a wish for next year. Any wish! | 寫下明年的願望。什麼都可以！
Dun right: Done. One line. | 寫好了。一行。
Wen right: You wrote "no geese." That is not a wish, that is a policy. | 你寫「不要鵝」。這不是願望，是政策。
Tao left: What about mine? Wish for lunch, or wish for nothing? | 那我的呢？許願吃午餐，還是什麼都不許？
narrator dim: Tao wrote "LUNCH" in big letters, and then, smaller, "for everyone, every day". | 阿桃寫了大大的「午餐」，底下小字「人人天天」。
Yun left: A big wish. Good. Small ones blow away. | 好大的願。很好。小的會被風吹走。
narrator dim: Tao tied a blank strip to the chimney. Everyone looked at her. | 阿桃在煙囪上綁了一張空白的紙條。大家都看著她。
Tao left: I've got everyone here. What else is there? Besides lunch. | 大家都在這兒了。還要什麼？除了午餐。

day 25 question 4 reply 6 end 7 award 3 5
A: Give him a hook | 送他魚鉤
B: Bring him soup | 給他送湯
narrator: From the roof they could see the frozen river, and a tiny figure fishing through the ice. | 從屋頂看得見結冰的河，冰上有個小人影在釣魚。
Wen left: That is Lu. He has no hook. He has never had a hook. | 那是老鷺。他沒有魚鉤。從來沒有過。
Tao right: And the captain's boat is stuck in the ice, right beside him. Of course it is. | 余船長的船就凍在他旁邊。當然了。
Tao right: Shall we take him a hook at last, or just take him soup? | 我們終於要送他魚鉤，還是送湯就好？
narrator dim: Lu looked at the hook a long time, then put it in his pocket, next to his heart. | 老鷺盯著魚鉤看了很久，放進口袋，貼著心口。
Lu left: If I catch a fish, I'll have to go home. I'll keep it for spring. | 要是釣到魚，我就得回家了。留到開春吧。
narrator dim: They took two bowls of soup out onto the ice. Lu gave one to the captain without a word. | 他們端兩碗湯上冰。老鷺默默把一碗遞給船長。
Yu right: He's been doing that for twenty winters. The soup's new. | 他這樣過了二十個冬天。湯倒是新的。

day 26 question 4 reply 6 end 7 award 5 3
A: Read Wen | 看文硯
B: Read Tao | 看阿桃
narrator: Zhu from the Pearl had come up to the roof with a bowl of noodles and a sharp eye. | 珠鎮的珠娘端了碗麵上屋頂，眼光銳利。
Zhu left: I can tell everything about a person by how they eat. Especially in winter. | 看人怎麼吃，就知道他的一切。冬天尤其準。
Cat right: Do me. No. Don't. | 看看我。不，別看。
Zhu left: Then who shall I read? The scholar, or the cook? | 那看誰？書生，還是廚子？
narrator dim: Wen ate a noodle in three neat bites, checking each one. Zhu nodded slowly. | 文硯一根麵分三口吃，每口都檢查。珠娘慢慢點頭。
Zhu left: A man who will pass anything, as long as no one is watching. | 什麼都考得過的人，只要沒人盯著。
narrator dim: Tao slurped the whole bowl in one go and then looked at everyone else's. | 阿桃一口氣吸完一整碗，然後看著別人的碗。
Zhu left: A girl who'll never be cold, because she'll always be cooking for someone. | 這姑娘永遠不會冷，因為她永遠在為別人煮飯。

day 27 question 4 reply 6 end 7 award 3 5
A: Listen to the quiet | 聽安靜
B: Ring the little bell | 搖小鈴
narrator hide: It snowed so thickly that the whole town went quiet, as if wrapped in cotton. | 雪下得好密，全鎮都靜了，像包在棉花裡。
Tao left: I can't hear the market. Or the river. Or Wen. | 聽不見市場，聽不見河，也聽不見文硯。
Wen right: I am right here. I am being quiet on purpose. It seemed polite. | 在下就在這裡。故意安靜的，覺得這樣比較有禮貌。
Tao left: Shall we listen to it, or ring Dun's bell to see if it works? | 我們就聽著，還是搖大墩的鈴，看它還響不響？
narrator dim: They sat and listened. Somewhere far off a pot lid rattled, and everyone smiled. | 他們坐著聽。遠處有個鍋蓋喀啦響，大家都笑了。
Tao left: Someone's cooking. The world's all right. | 有人在煮飯。世界沒事。
narrator dim: Dun rang his caravan bell once. The sound went out over the snow and came back softer. | 大墩搖了一下駝鈴。聲音飄過雪地，又輕輕回來。
Dun right: Still works. Like me. | 還響。跟我一樣。

day 28 question 4 reply 7 end 8 award 5 3
A: Ask him up to the roof | 請他上屋頂
B: Leave him his corner | 讓他待在角落
narrator: Downstairs, a quiet old man in grey was eating alone in the corner. | 樓下角落裡，一位穿灰衣的安靜老人獨自吃飯。
Wen left: That is Mo. From the Pearl. He came all this way and has said one word. "Tea." | 是珠鎮的老墨。走這麼遠，只說了一個字：「茶。」
Tao right: It's the longest night of the week. Nobody should eat alone. | 這是本週最長的一夜。誰都不該一個人吃飯。
Wen left: Shall we invite him up, or let him keep his corner? | 請他上來，還是讓他守著他的角落？
narrator dim: Mo climbed up, sat by the chimney, and watched the stars with them for an hour. | 老墨上來坐在煙囪邊，陪大家看了一個時辰星星。
Mo left: Good roof. | 好屋頂。
Wen left: Two words. That's a speech, for him. | 兩個字。對他來說是演講了。
narrator dim: Tao took him a second pot of tea and sat with him a while, saying nothing too. | 阿桃送去第二壺茶，陪他坐著，也一句話不說。
Wen left: She is learning to be quiet. This winter is full of wonders. | 她在學安靜。這個冬天真是奇蹟連連。

day 29 question 4 reply 6 end 7 award 3 5
A: One with birds | 花鳥的
B: One with dishes | 菜餚的
narrator: The year's last market had calendars on every stall. Tao came home with two. | 年末市集每攤都賣月曆。阿桃帶了兩本回家。
Tao left: I couldn't choose. The birds one is pretty. The dishes one is delicious. | 我選不了。花鳥那本好看，菜餚那本好吃。
Wen right: You cannot eat a calendar. I say this because I fear you'll try. | 月曆不能吃。在下這麼說，是怕你真去試。
Tao left: We only need one on the wall. Birds, or dishes? | 牆上只掛一本。花鳥，還是菜餚？
narrator dim: The birds went up by the stove. The cat sat under January for a week, staring at a crane. | 花鳥那本掛在爐邊。貓在一月底下盯著鶴看了一週。
Cat right: He looks down on me. I shall look down on him. | 牠看不起我。我也要看不起牠。
narrator dim: The dishes went up by the door. Every month Tao cooked the picture, to see if it was true. | 菜餚那本掛在門邊。阿桃每月照圖煮，看真不真。
Tao left: March is a lie. That fish has never been steamed. | 三月是騙人的。那條魚根本沒蒸過。

day 30 question 4 reply 6 end 8 award 5 3
A: Toast with rice wine | 以酒乾杯
B: Toast with hot soup | 以湯乾杯
narrator hide: The last night of the year. Everyone was on the roof, in every coat they owned. | 一年最後一夜。大家穿上所有外套，上了屋頂。
Yun left: One year ago I was somewhere else, and so were you. Look at us now. | 一年前我在別處，你們也在別處。看看現在。
Tao right: All of us. On our own roof. Nobody's lost. | 我們都在。在自己的屋頂上。誰都沒走丟。
Yun left: I was never lost. Now, a toast. Wine, or soup? | 我從沒丟過。好了，乾一杯。酒，還是湯？
narrator dim: They raised cups of warm rice wine. Dun's was a bowl. The cat's was a saucer. | 大家舉起溫米酒。大墩用的是碗，貓用碟子。
Yun left: To the old year. It did well, in the end. | 敬舊年。它最後表現得不錯。
narrator dim: They raised bowls of hot soup, and the steam went up into the dark like a wish. | 他們舉起熱湯，熱氣像願望一樣升進夜色。
Tao right: To next year. May it be full of lunch. | 敬明年。願它滿是午餐。
Dun left: And no geese. | 還有，不要鵝。
