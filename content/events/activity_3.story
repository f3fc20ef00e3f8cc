# The dragon-boat race at Ferry, and a stranger who is certainly not Jin.
activity 3

chapter 0
backdrop 1
narrator hide: Early summer. The Hearth Inn smelled of bamboo leaves and soaking rice. | 初夏，老灶房裡飄著竹葉和泡糯米的香味。
Tao left: Lark! Sit down, you look as if you ran all the way. | 雲雀！快坐，你像是一路跑來的。
Lark right: I did! A letter from Captain Yu at Ferry. Most urgent! | 是跑來的！渡口余船長的信，十萬火急！
Wen left: It is dated three summers ago. | 信上寫的是三年前的夏天。
Lark right: Then it's more urgent than ever. It has waited so long. | 那就更急了，它等了那麼久。
Wen left: "Boat race, the fifth day of the fifth month. The Hearth must row. Yu." | 「五月初五龍舟賽，老灶房務必出船。余。」
Tao left: That's next week! Three years late and a week early. For Lark, that's on time. | 就下禮拜！晚三年，早一週，對雲雀來說算準時。
Dun left: Boat? | 划船？
Yun right: Of course we row. I steered the Hearth's boat when I was twenty. | 當然要划。我二十歲就替老灶房掌過舵。
Wen left: A boat wants rowers, a drummer and a steerer. We are four, and one of us is a cat. | 要槳手、鼓手和舵手。我們才四個，還有一個是貓。
Cat right: The cat sits at the prow. Somebody must look important. | 我坐船頭。總得有人負責威風。
Tao left: And somebody must cook. Rowers run on rice dumplings. I'll wrap a hundred. | 還得有人做飯。划船靠粽子撐腰，我包一百個。
narrator dim: In the corner sat a man who said he was a stranger, eating noodles very loudly. | 角落坐著一個自稱陌生人的客人，吃麵吃得很響。
Jin right untagged: The Golden Ladle will row as well. And the Golden Ladle will win. | 金勺樓也要出船。而且金勺樓會贏。
Tao left: Jin, you wash our plates. There's soap on your sleeve. | 金老闆，你在我們這兒洗盤子。袖子上還有肥皂。
narrator dim: The stranger put his sleeve behind his back, and looked hard at the ceiling. | 陌生人把袖子藏到背後，使勁盯著天花板。
Yun right: Well, passing stranger, the plates won't wash themselves. | 好啦，過路的陌生人，盤子不會自己洗。
narrator hide: The stranger went to the kitchen, muttering. The plates came out beautifully. | 陌生人嘀咕著進了廚房。盤子洗得亮晶晶。

chapter 1
backdrop 2
narrator hide: Next morning the kitchen was a hill of bamboo leaves. Tao had a plan for each one. | 隔天一早，廚房堆成了竹葉山，每片阿桃都有用處。
Jin right untagged: Don't mind me. A stranger, counting your dumplings through the window. | 別管我。一個陌生人，隔著窗數你們的粽子。
Tao left: Thirty-one, thirty-two. Come in and count them properly, then. And wrap. | 三十一、三十二。那就進來好好數，順便包。
Wen right: I have made a table. Pork, bean, date, and one plain for Granny. | 在下列了表：肉粽、豆粽、棗粽，白粽給婆婆。
Yun right: Plain! I'm old, not boring. Give me the one with the egg yolk. | 白粽！我是老，不是無趣。給我蛋黃的。
Dun left: Knot? | 怎麼綁？
Tao left: Round twice, under, pull. Gently, Dun. Gently! | 繞兩圈，穿過去，拉緊。輕一點，大墩。輕一點！
narrator dim: Dun's first dumpling was very small and very, very tight. It rang when he dropped it. | 大墩的第一個粽子又小又緊，掉在地上還會響。
Wen right: We could use that one as a weight for the drum. | 那個可以拿來壓鼓皮。
Cat right: Nobody is wrapping fish. I have checked every leaf. This is a disgrace. | 竟然沒人包魚。每片葉子我都查過了，真不像話。
Tao left: The fish get theirs at the race. We throw some into the river for them. | 魚的份在比賽那天，我們會丟幾個到河裡給牠們。
Cat right: You throw food to fish, and not to me? I shall write to the captain. | 丟給魚，不丟給我？我要寫信給船長。
Yun right: Write quickly. Lark will take it, and it'll get there in three years. | 快寫吧。雲雀幫你送，三年就到。
narrator dim: By noon there were a hundred dumplings, and one rang. | 到了中午，粽子一百個，其中一個會響。
Tao left: Now we only need a boat. | 現在只差一條船了。
narrator hide: Outside, the stranger went quickly away down the street, toward Ferry. | 門外，那位陌生人匆匆往渡口方向去了。

chapter 2
backdrop 8
narrator hide: At Ferry the river was full of boats being painted, and Captain Yu shouted at every one. | 渡口河上滿是上漆的船，余船長對每條都在喊。
Yu right: Hearth! You came! I said three summers ago you would! | 老灶房！你們來了！三年前我就說你們會來！
Tao left: Your letter came last week. Have you got a boat for us? | 你的信上禮拜才到。有船給我們嗎？
Yu right: Had one! Best boat on the river! A stranger hired it! Said he was certainly not Jin! | 有過！最好的船！被個陌生人租了！說他不姓金！
narrator dim: Down the quay, a long gold boat with a gold dragon's head was being polished. | 碼頭那頭，一條金色長船正在擦亮，船頭是金龍。
Jin right untagged: A fine boat, isn't it? It belongs to a stranger. Nobody you know. | 好船吧？是個陌生人的。你們不認識。
Wen left: It has "Golden Ladle" written down both sides. | 船兩邊都寫著「金勺樓」。
Yu right: Take the old ferry! No dragon on it, but she floats! Mostly! | 開那條舊渡船吧！沒有龍頭，但浮得起來！大致上！
Jin right untagged: A boat race without a dragon. How very brave of you. | 沒有龍頭也敢比龍舟，真是勇氣可嘉。
Dun left: I carve one. | 我來刻。
narrator dim: Dun sat on the quay with a log and a knife for the rest of the day. | 大墩抱著一根木頭和一把刀，在碼頭刻了一整天。
backdrop 3
narrator hide: By lamplight at the inn, he set the head on the table and stepped back. | 回到店裡，燈下，他把刻好的頭擺上桌，退後一步。
Wen left: It has a long neck. It has a flat beak. Dun, that is a goose. | 脖子長長的，嘴巴扁扁的。大墩，那是一隻鵝。
Dun right: Dragon. | 是龍。
Tao left: It's a very good dragon. It looks like it wants to bite someone. | 很好的龍。看起來隨時要咬人。
Dun right: Yes. | 對。
narrator dim: Then Dun looked at it again, and went and stood behind the stove. | 大墩又看了它一眼，走過去躲到灶後面。
Yun right: He's afraid of his own dragon. Good. The others will be too. | 他怕自己刻的龍。很好，別人也會怕。
Cat right: I shall sit on its head. Then it is a dragon with a landlord. | 我坐在牠頭上。這樣就是有房東的龍了。
Tao left: The Goose Dragon. Everyone, we have a boat! | 鵝龍號！大家，我們有船了！
narrator hide: From the stove came a small voice: "Could it face the other way?" | 灶後傳來小小一聲：「能讓它朝另一邊嗎？」

chapter 3
backdrop 8
narrator hide: At dawn the Goose Dragon went out on the river for the first time, and turned in a circle. | 天剛亮，鵝龍號第一次下水，原地轉了一圈。
Yun left: Dun, you're rowing on one side only. | 大墩，你只划一邊。
Dun right: Other side has the head. | 另一邊看得到頭。
Wen left: I shall drum the time. One beat, one stroke. I have studied the ancient rhythms. | 在下擊鼓定拍，一拍一槳。古代節奏在下研究過。
narrator dim: Wen drummed a poem of eight lines, five words a line, with a pause for the rhymes. | 文硯敲了一首五言八句的詩，押韻處還停一下。
Tao right: Wen, they can't row a poem. We went backward on the rhyme. | 文硯，詩沒辦法划。押韻那下我們倒退了。
Wen left: The rhyme is the best part. | 押韻是最精彩的地方。
Yu right: Drummer! Less poetry, more BOOM! Like this! BOOM! BOOM! | 鼓手！少點詩，多點咚！這樣！咚！咚！
narrator dim: Wen tried BOOM. It came out as a very polite knock. | 文硯試著「咚」，結果敲出一聲很有禮貌的叩門聲。
Wen left: Forgive me. All my life my mother has told me not to slam doors. | 見諒。家母從小就叫在下別摔門。
Tao right: Try thinking of lunch. Lunch! Lunch! Lunch! | 想著午飯敲。午飯！午飯！午飯！
narrator dim: It worked. The Goose Dragon shot down the river, straight, and nobody could stop it. | 有效。鵝龍號筆直衝下河，誰也攔不住。
Yun left: Right! Right! I said RIGHT! | 右！右！我說右！
narrator hide: They stopped in a reed bed. A heron looked at them for a long time. | 他們停在一片蘆葦裡。一隻鷺鷥盯著他們看了很久。
Lu right: That is my heron. It says you row well, but you should look where you go. | 那是我的鷺鷥。牠說你們划得好，但要看路。
Tao left: Lu! Is it always this honest? | 老鷺！牠一向這麼直嗎？
Lu right: Always. It is why it has no friends but me. | 一向如此。所以除了我，牠沒朋友。

chapter 4
backdrop 10
narrator hide: The race ran from Ferry down to the bridge at Bridge, and the bridge had a guard. | 比賽從渡口一路划到橋鎮的大橋，而那座橋有守衛。
Honk right: HONK. | 嘎！
Dun left alone: No. | 不要。
Dou right: Honk has guarded this bridge for twelve years. Every boat pays him, or he boards it. | 鵝將軍守橋十二年了。船不繳過路費，牠就上船。
Wen left: What is the toll? | 過路費是什麼？
Dou right: Something nice. Last year the Golden Ladle gave him nothing. He ate the drum. | 好吃的。去年金勺樓什麼都沒給，牠把鼓吃了。
Tao left: A whole drum? | 整面鼓？
Dou right: Most of it. He didn't like the sticks. | 大半面。鼓棒牠不愛吃。
Honk right: Honk. | 嘎。
Tao left: Honk, will you take a rice dumpling? Date, the sweetest I've got. | 鵝將軍，收粽子嗎？棗的，我最甜的。
narrator dim: Honk ate it, leaves, string and all, and looked at Tao like the start of a friendship. | 鵝將軍連葉帶繩吞下，看阿桃的眼神像要交朋友。
Dou right: He likes you. He has never liked anyone. Even me, and I feed him. | 牠喜歡你。牠誰都不喜歡，連餵牠的我都不喜歡。
Dun left: Then he comes in our boat? | 那牠要上我們的船？
Tao right: Only if he wants to, Dun. | 牠想上才上，大墩。
Honk right: HONK. HONK. | 嘎嘎！
narrator hide: Dun rowed home with his eyes shut, which is how he had rowed ever since the dragon. | 大墩閉著眼划回家。刻了那條龍以後，他都這樣划。

chapter 5
backdrop 3
narrator hide: That night at the inn, Granny took a long thing wrapped in red cloth from under her bed. | 那晚，婆婆從床底下拿出一樣紅布包著的長東西。
Yun right: Fifty years ago the Hearth won the race with this. | 五十年前，老灶房就是靠這個贏的。
Tao left: It's a ladle. Granny, it's our soup ladle. | 是湯勺。婆婆，是我們的湯勺。
Yun right: The oar broke at the bridge. I steered the rest of the way with the ladle. | 划到橋下槳斷了，剩下的路我用湯勺掌舵。
Wen left: With a ladle? Against the current? That is not possible. | 用湯勺？逆著水流？那不可能。
Yun right: Nor was winning, young man, with a crew of three cooks and a pig. | 三個廚子加一頭豬當船員，要贏也不可能，年輕人。
Dun left: A pig? | 豬？
Yun right: He rowed very well. He was also dinner, later. We don't speak of it. | 牠划得很好。後來也成了晚飯。這事我們不提。
narrator dim: The Cat moved slowly to the far end of the bench. | 貓掌櫃慢慢挪到長凳的另一頭。
Tao left: Granny, then who steered the Golden Ladle's boat that year? | 婆婆，那一年金勺樓的船是誰掌舵？
Yun right: Jin's father. He came second, and had the ladle in his soup for a week. | 金老闆他爹。拿了第二，氣得一週喝湯都看見湯勺。
narrator dim: From the kitchen came the sound of a plate being put down very carefully. | 廚房傳來一聲盤子被輕輕放下的聲音。
Wen left: Someone is listening at the kitchen door. | 有人在廚房門口偷聽。
Yun right: Let him. It's a good story. | 讓他聽。這故事好聽。
Jin right: My father said you cheated. | 我爹說你作弊。
Yun left: I did not. I steered with soup. That is cooking. | 我沒有。我是用湯掌舵，那叫做菜。
narrator hide: Jin thought about it all night, and could find nothing wrong with it. | 金老闆想了一整夜，挑不出毛病。

chapter 6
backdrop 2
narrator hide: Two days to go. Tao counted the dumplings, and then counted them again. | 還有兩天。阿桃數了粽子，又再數一遍。
Tao left: Ninety. Ten have gone. One was the honk toll. Who ate nine? | 九十個，少了十個。一個給了鵝將軍，另外九個呢？
Cat right: I was asleep. I have witnesses. The witnesses were also asleep. | 我在睡覺，有人證。人證也在睡覺。
Dun left: Not me. | 不是我。
Wen right: I keep a ledger of dumplings. Nine went out the back door at midnight. | 粽子在下記了帳。半夜有九個從後門出去了。
narrator dim: Behind the inn, by the woodpile, nine sad rowers sat in a row, eating. | 店後柴堆邊，九個垂頭喪氣的槳手排排坐著吃粽子。
Tao right: You're the Golden Ladle's crew! Are you hungry? | 你們是金勺樓的船員！肚子餓嗎？
narrator dim: They were very hungry. Jin had hired them for gold, and forgot to feed them at all. | 餓壞了。金老闆用金子雇了他們，卻忘了給飯吃。
Tao right: Then come in! You can't row on gold. | 那進來吧！金子不能拿來划船。
Jin right: Those are my rowers! They've been eating the enemy's dumplings! | 那是我的槳手！他們在吃敵人的粽子！
Tao left: Everyone at the Hearth eats, Jin. That's the rule. | 在老灶房，人人都有飯吃，金老闆。這是規矩。
Jin right: Then I want one too. A pork one. I am hungry as well. | 那我也要一個。肉的。我也餓了。
Yun right: The stranger can have the one that rings. | 給那位陌生人會響的那個。
narrator dim: Jin bit it, and it did not give. Jin did not give either. It took him an hour. | 金老闆咬不動，也不肯放棄。啃了一個時辰。
Tao left: We'll need another hundred. | 還得再包一百個。
narrator hide: They wrapped all night: two crews, one kitchen, and no one a stranger any more. | 兩隊人一個廚房包了一整夜，再也沒有陌生人了。

chapter 7
backdrop 8
narrator hide: On the fifth of the fifth month the river at Ferry was red and gold with boats and flags. | 五月初五，渡口河面上滿是紅紅金金的船和旗。
Yu right: Boats to the line! Eight of you! I count seven! Who's missing? Never mind! | 船隻就位！一共八條！我數到七！少了誰？算了！
Tao left: Ready, everyone? Dun, your eyes. | 大家準備好了嗎？大墩，眼睛。
Dun right: Open. Mostly. | 睜著。大致上。
Wen left: Drum tied. Sticks counted. Lunch, drummed. Ready. | 鼓綁好了，鼓棒數過了，午飯的拍子記熟了。好了。
Yun right: Ladle? | 湯勺呢？
Tao left: Wrapped in red, tied to the stern. Just in case. | 用紅布包著，綁在船尾。以防萬一。
narrator dim: The Cat sat on the goose's head, eyes half closed, like a landlord collecting rent. | 貓掌櫃坐在鵝頭上，眼睛半閉，像個來收租的房東。
Jin right: Good luck, Hearth. You'll need it. My boat's been polished twice. | 祝好運，老灶房，你們用得著。我的船擦了兩遍。
Tao left: Good luck, Jin. Your crew's had breakfast. | 祝你好運，金老闆。你的船員吃過早飯了。
Jin right: Yes, well. Thank you. That's not the point. | 嗯，那個，謝謝。但重點不在這裡。
Yu right: On my word! Ready! Steady! | 聽我號令！預備！穩住！
narrator dim: A gong went off. It was not Yu's word. It was a goose landing on the gong. | 鑼響了。不是余船長喊的，是一隻鵝降落在鑼上。
Yu right: That wasn't me! Oh, go on then! Go, go, GO! | 不是我敲的！唉，算了！划，划，划！
Tao left: Lunch! | 午飯！
narrator hide: Seven boats and a goose dragon leapt forward together, and the banks roared. | 七條船和一條鵝龍一起衝了出去，兩岸歡聲雷動。

chapter 8
backdrop 8
narrator hide: The Goose Dragon and the Golden Ladle pulled ahead of the others, side by side. | 鵝龍號和金勺樓把其他船甩在後面，並駕齊驅。
Wen right: Lunch! Lunch! Lunch! LUNCH! | 午飯！午飯！午飯！午！飯！
Jin left: Faster! Faster! There's pork at the finish! | 快！再快！終點有肉粽！
Tao right: Jin, you're using our drum words! | 金老闆，你偷用我們的鼓詞！
Jin left: They work! Why didn't anybody tell me about lunch? | 好用啊！怎麼沒人早告訴我午飯的事？
narrator dim: Ahead, the bridge at Bridge came round the bend, and on the bridge stood Honk. | 前面轉彎處就是橋鎮的大橋，橋上站著鵝將軍。
Dun right: Goose. | 鵝。
Yun left: Eyes open, Dun. Row to me. I'll steer. | 眼睛睜開，大墩。跟著我划，我來掌舵。
Honk right: HONK! | 嘎！
narrator dim: Honk flew down, not at the Goose Dragon, but onto its head, beside the Cat. | 鵝將軍飛下來，沒有攻擊，落在船頭貓掌櫃旁邊。
Cat right: This seat is taken. | 這位子有人了。
Honk right: Honk honk. | 嘎嘎。
Cat right: Very well. You may have the left half. | 好吧，左半邊給你。
narrator dim: Under the bridge, something went crack. It was the Golden Ladle's rudder. | 橋下「喀」地一聲，是金勺樓的舵斷了。
Jin left: My rudder! We're going round! We're going round! | 我的舵！船在轉！船在轉！
narrator hide: The gold boat turned slowly across the river, with Jin shouting at it, and stopped. | 金船橫在河中央。金老闆對它大喊，它還是停了。

chapter 9
backdrop 10
narrator hide: The Goose Dragon shot past. The finish flag was ahead, and nothing in the way. | 鵝龍號一衝而過。終點旗就在前面，一路暢通。
Wen right: We are winning! I have never won anything! Not even an argument with my mother! | 要贏了！在下從沒贏過！連跟家母吵架都沒贏過！
Tao left: Granny, look back. | 婆婆，你回頭看。
narrator dim: Behind them the Golden Ladle was going round and round, and Jin's crew were rowing nowhere. | 後面金勺樓一直在原地打轉，船員們怎麼划都沒用。
Yun right: Hm. That's how Jin's father looked. Fifty years ago, exactly there. | 哼。金老闆他爹當年也這樣。五十年前，就在那裡。
Tao left: What did you do, that time? | 那次你怎麼做？
Yun right: I won. And he had the ladle in his soup for a week. | 我贏了。他一週湯裡都看見湯勺。
Tao left: Granny. | 婆婆。
Yun right: Oh, very well. Untie the ladle. | 唉，好吧。把湯勺解下來。
narrator dim: The Goose Dragon turned back upriver, against the current, which is very hard. | 鵝龍號掉頭逆流而上，那可是非常吃力的。
backdrop 8
narrator dim: They came alongside the gold boat, and Granny handed the red bundle across. | 他們靠到金船旁邊，婆婆把紅布包遞了過去。
Yun left: Steer with this. It has won before. | 拿這個掌舵。它贏過的。
Jin right: It's a ladle. | 這是湯勺。
Yun left: Your father said the same thing. Put it in the water, boy. | 你爹也這麼說。把它放進水裡，孩子。
narrator dim: Jin put it in the water. The Golden Ladle, steered by a ladle, went straight at last. | 金老闆把湯勺放進水裡。金勺樓靠一支湯勺走直了。
Tao left: Now row! Both crews! Lunch! | 現在划！兩隊一起！午飯！
Jin right: LUNCH! | 午飯！
narrator dim: The two boats crossed the line together, so close that Honk was in both. | 兩條船同時衝過終點，近得鵝將軍一隻腳踩一條。
Yu right: A draw! I've never had a draw! Nobody told me what to do with one! | 平手！我從沒遇過平手！沒人告訴我平手該怎麼辦！
Lu right: My heron says: you eat. | 我的鷺鷥說：吃飯。
narrator dim: So they did. A hundred dumplings went round both crews, and one went to the fish. | 於是就吃了。一百個粽子兩隊分，一個餵了魚。
backdrop 3
narrator hide: That night the Hearth was loud with rowers, and Jin washed the plates without being asked. | 那晚老灶房擠滿了槳手，金老闆沒人叫就去洗盤子。
Jin right: Yun. My father always said you cheated. Now I know it was only soup. | 雲婆婆。我爹老說你作弊。現在我知道，那只是湯。
Yun left: It's always only soup, boy. That's the secret. Don't tell anyone. | 一向只是湯，孩子。這就是秘方。別說出去。
Cat right: The fish got a dumpling. I got nothing. I have written to the captain. | 魚有粽子，我什麼都沒有。我已經寫信給船長了。
Tao left: Which dumpling did the fish get? | 餵魚的是哪一個？
Dun right: The one that rings. | 會響的那個。
narrator hide: Far down the river, somewhere near the sea, a very patient fish was still working on it. | 遠遠的下游，快到海口，有條很有耐心的魚還在啃。
