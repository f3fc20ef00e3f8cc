# August on the rooftop: the last hot nights, the first cool one, lotus seeds, crickets and early harvest.
rooftop 2 0

day 0 question 4 reply 6 end 7 award 5 3
A: Hang them high | 掛高一點
B: Put the cat in charge | 讓貓看守
narrator hide: The August sun was the best for drying, and Tao had salted a dozen fish. | 八月的太陽最會曬東西，阿桃醃了一打魚。
Tao left: Fish on the roof by day, soup in winter. Only one problem. | 白天曬在屋頂，冬天煮湯。只有一個問題。
Cat right: I see no problem. I see twelve fish. | 我看不到問題，只看到十二條魚。
Wen left: Hang them high, or trust the landlord? | 掛高一點，還是相信掌櫃？
narrator dim: The fish went up the pole. The cat gazed at them all night, like a scholar at the list. | 魚掛上曬衣竿。貓掌櫃整晚仰頭，像書生在看榜。
Cat right: I am not on it. Typical. | 榜上沒有我。一如往常。
narrator dim: In the morning all twelve fish were there. The cat sat beside them, very thin-lipped. | 早上十二條魚都在。貓掌櫃坐在旁邊，嘴抿得很緊。
Cat right: I have been tested. I passed. Never do that to me again. | 我受了考驗，而且通過了。別再這樣對我。

day 1 question 4 reply 6 end 7 award 5 3
A: Keep him in a cage | 養在籠裡
B: Let him go | 放他走
Wen left: There is a cricket under my ledger. He has sung the same note since noon. | 我帳本底下有隻蟋蟀，從中午起就唱同一個音。
Dun right: He's good. | 唱得好。
Wen left: He is flat. And he sings exactly when I add up column three. | 他走音。而且專挑我加第三欄時唱。
Tao right: Keep him, or let him go sing at the noodle stall? | 留著養，還是放他去麵攤唱？
narrator dim: Dun made a cage from chopsticks. The cricket sang louder in it, out of pride. | 大墩用筷子紮了個籠。蟋蟀住進去，唱得更得意。
Wen left: Column three is wrong anyway. He may have been trying to warn me. | 反正第三欄本來就算錯了。他也許是在提醒我。
narrator dim: The cricket hopped over the eaves. A moment later, the noodle seller shouted. | 蟋蟀跳過屋簷。過了一會兒，賣麵的大叫一聲。
Wen left: Column three adds up now. It is suspiciously quiet. | 第三欄算對了。安靜得有點可疑。

day 2 question 5 reply 7 end 8 award 3 5
A: Count them all | 全部數完
B: Name one | 替一顆取名
narrator hide: Too hot to sleep inside. Everyone had brought a mat to the roof. | 屋裡太熱睡不著，大家都把蓆子搬上了屋頂。
Dun left: One. Two. | 一。二。
Wen right: Dun, what are you counting? | 大墩，你在數什麼？
Dun left: Stars. Three. | 星星。三。
Wen right: There are thousands. Count them all, or name just one? | 星星有好幾千顆。要全數完，還是取個名字？
narrator dim: Dun counted until the cock crowed, and then announced a number. | 大墩一直數到雞叫，然後報了一個數。
Dun left: Four hundred and nine. Then a cloud came. | 四百零九。後來來了朵雲。
Tao right: That bright one's called Lunch. That little one next to it is Second Lunch. | 那顆亮的叫午飯。旁邊那顆小的叫第二頓午飯。
Dun left: That one's Granny. Bright. Bossy. | 那顆是婆婆。很亮，很兇。

day 3 question 4 reply 6 end 7 award 5 3
A: Cook it plain | 白煮
B: Make congee | 熬粥
Qing left: New rice from the fields by Willow. First of the year. I carried it myself. | 柳下居田裡的新米，今年頭一批。我自己扛來的。
Tao right: Qing! Smell it, it's like bread and grass! | 青嬸！聞聞看，像麵包又像青草！
Qing left: Hong wanted to cook it in broth. Broth! On new rice! | 洪叔想拿高湯煮。高湯！煮新米！
Yun right: Plain and white, or a slow congee? | 白煮，還是慢慢熬粥？
narrator dim: They ate the new rice plain, with nothing at all, and nobody asked for anything. | 新米白煮，什麼都不配，也沒人要配。
Qing left: Don't tell Hong it needed nothing. He'd take it personally. | 別跟洪叔說它什麼都不用配。他會當真的。
narrator dim: Granny stirred the congee until it was silk. The steam smelled of the fields. | 婆婆把粥熬得像絲一樣。熱氣裡有稻田的味道。
Yun right: New rice congee. For old stomachs and young fools. | 新米粥。養老胃，也養小傻瓜。

day 4 question 5 reply 7 end 8 award 5 3
A: Cut the perilla | 剪紫蘇
B: Let it go to seed | 讓它結籽
narrator hide: The perilla in the roof pots had grown taller than the cat, purple and scented. | 屋頂盆裡的紫蘇長得比貓還高，紫紫的，很香。
Tao left: Perilla with fish! Perilla with crab! Perilla with anything! | 紫蘇配魚！紫蘇配蟹！紫蘇配什麼都好！
Cat right: Perilla is my forest. I hunt in it. | 紫蘇是我的森林。我在裡面打獵。
Wen left: Hunt what, sir? | 掌櫃，獵什麼？
Cat right: That is between me and the forest. | 那是我和森林之間的事。
narrator dim: Tao fried the leaves with river fish. The roof smelled like the river in a good mood. | 阿桃拿葉子煎河魚。屋頂聞起來像心情好的河。
Wen left: The forest was delicious. I apologise to the hunter. | 森林很好吃。在下向獵人致歉。
narrator dim: They left it to flower. By September the pots were full of tiny brown seeds. | 他們讓它開花。到了九月，盆裡滿是褐色小籽。
Cat right: I shall plant them. By sitting on them. | 我來播種。用坐的。

day 5 question 6 reply 8 end 9 award 3 5
A: Shout for Granny | 喊婆婆來
B: Hide the corncobs | 藏玉米梗
narrator hide: Dun had carried up a basket of corn, still in its green coats. | 大墩扛了一籃玉米上來，外皮還是綠的。
Tao left: Roast corn on the roof! Wen, fetch the brazier. | 屋頂烤玉米！文硯，去拿火盆。
Wen right: Granny said no more roasting up here after the eaves caught in spring. | 婆婆說過，自從春天屋簷著火，屋頂不准再烤東西。
Tao left: That was a small fire. A tasting fire. | 那是小火，試吃用的火。
Dun left: Smells good. | 好香。
Wen right: Tell her, or hide the cobs? | 要跟她說，還是把玉米梗藏起來？
Yun right: You call that roasting? Give it here. | 這也叫烤？拿來。
narrator dim: Granny turned the cobs with her fingers until every kernel blistered. | 婆婆用手指翻玉米，烤到每一粒都起泡。
narrator dim: They hid the cobs in Dun's hat. Granny came up, sniffed once, and sat down. | 玉米梗藏進大墩帽裡。婆婆上來一聞，坐下了。
Yun right: Save me one, or I'll tell the roof. | 留一根給我，不然我告訴屋頂。

day 6 question 4 reply 6 end 8 award 5 3
A: Learn a hand | 學一套手法
B: Beat him once | 贏他一局
Lu left: I brought cards. Captain Yu is on the river, and fish don't play. | 我帶了紙牌。余船長在河上，魚又不會打牌。
Tao right: Lu! We don't know any games. | 老鷺！我們不會玩牌。
Lu left: Good. Then I'll win. I've had no luck since I put a hook on my line. | 好，那我能贏。自從釣線綁了鉤，我就沒手氣。
Wen right: Shall he teach us, or shall we try to beat him? | 讓他教我們，還是試著贏他？
narrator dim: Lu taught Wen a hand that wins only when played by the river at dusk. | 老鷺教文硯一套只在傍晚河邊才會贏的打法。
Wen right: We are on a roof. It still works. I find that unsettling. | 我們在屋頂上，居然也贏了。在下有點不安。
narrator dim: Dun won the first hand by holding his cards upside down. | 大墩把牌拿反了，第一局就贏了。
Lu left: Beginner's luck. Beginners are unbearable. | 新手運。新手最討厭了。
Dun right: Again? | 再一局？

day 7 question 5 reply 7 end 8 award 5 3
A: Wait for the storm | 等雷雨
B: Take the washing in | 收衣服
narrator hide: The air was heavy and still. Even the cat lay flat. | 空氣又悶又沉，連貓掌櫃都攤平了。
Wen left: A storm is coming. My knees say so, and my knees are never wrong. | 要下雷雨了。我的膝蓋說的，它從不出錯。
Tao right: Your knees said so last Tuesday. It was sunny. | 你膝蓋上週二也這麼說。結果大晴天。
Wen left: It rained in the next town. My knees are very far-sighted. | 隔壁鎮下了。我的膝蓋看得遠。
Dun right: Sit and wait, or take the washing in? | 坐著等，還是收衣服？
narrator dim: The first fat drop hit Wen on the nose. Then the sky opened, warm as a bath. | 第一滴雨打在文硯鼻尖，接著大雨暖得像洗澡水。
Tao right: All right! Your knees win! Run! | 好啦！你的膝蓋贏了！快跑！
narrator dim: They pulled in the washing, and the sky, offended, did not rain at all. | 他們把衣服收了進來，老天一賭氣，一滴也沒下。
Wen left: It is raining in the next town. I am sure of it. | 隔壁鎮一定在下。在下確信。

day 8 question 4 reply 6 end 6 award 3 5
A: Sing them a song | 唱歌給牠聽
B: Let them argue | 讓牠們吵
narrator hide: From the pond down the lane, the frogs were holding a meeting. | 巷子底的池塘裡，青蛙正在開會。
Cat left: They are discussing me. I can tell. | 牠們在討論我。我聽得出來。
Tao right: They're saying it's the last warm week. They want to be heard first. | 牠們說這是最後一週暖天，搶著先說。
Dun right: I know a frog song. | 我會一首青蛙歌。
narrator dim: Dun sang low and slow. The pond went quiet to listen, then answered in chorus. | 大墩低低慢慢地唱。池塘靜下來聽，然後齊聲回應。
Cat left: They agree with him. Traitors. | 牠們附和他。叛徒。
narrator dim: The frogs argued until midnight. Nobody won. It was very satisfying. | 青蛙吵到半夜，誰也沒贏，聽得很過癮。

day 9 question 5 reply 7 end 8 award 5 3
A: Boil them in salt | 鹽水煮
B: Eat them crisp | 脆脆地吃
Ling left: From the lake: water chestnuts, the first of the year. Pan sends his regards. | 湖上帶來的，今年第一批菱角。阿潘問好。
Tao right: What did he actually say? | 他原話是什麼？
Ling left: "Carp." But warmly. | 「鯉魚。」不過說得很溫暖。
Wen right: They have horns. How does one eat a thing with horns? | 它們有角。長角的東西要怎麼吃？
Ling left: Boiled in salt, or raw and crisp? You choose, young man. | 鹽水煮，還是生吃脆的？年輕人，你選。
narrator dim: Ling boiled them, and showed Wen how to crack them with his teeth. | 菱姑煮好了，教文硯用牙一咬就開。
Wen right: It tastes of chestnut and of lake. I withdraw my question about the horns. | 有栗子味，也有湖味。角的問題，在下收回。
narrator dim: Raw, they were crisp and sweet. Dun ate a bowl and got a horn in his thumb. | 生的又脆又甜。大墩吃了一碗，拇指被角扎了一下。
Dun right: Worth it. | 值得。

day 10 question 5 reply 7 end 8 award 5 3
A: Throw him a party | 替他慶祝
B: Read the letter | 讀信
narrator hide: Lark landed on the roof, which is not how the door works. | 雲雀降落在屋頂上。門不是這樣用的。
Lark left: A letter! Posted this morning! | 急信！今天早上寄的！
Wen right: This morning? Of which year? | 今天早上？哪一年的？
Lark left: This year! Today! I was on time! | 今年！今天！我準時了！
narrator dim: Nobody said anything for a long moment. Dun sat down. | 好一會兒沒人說話。大墩坐了下來。
narrator dim: Tao cooked him noodles. Lark ate them faster than anyone has ever eaten noodles. | 阿桃煮麵給他。雲雀吃麵的速度，前無古人。
Lark left: See? I'm fast. It's only the roads that are slow. | 看吧？我很快。慢的是路。
Wen right: "Dear inn. Lark is coming with this letter. He will be late. Love, Cui." | 「客棧鑒：雲雀會帶這封信來。他會遲到。翠姨。」
Lark left: Well, she's wrong. For once, everybody's wrong. | 她錯了。難得大家都錯了。

day 11 question 5 reply 7 end 8 award 3 5
A: Cook them young | 趁嫩炒
B: Dry them for scrubbers | 曬成菜瓜布
narrator hide: Long green gourds hung from the trellis by the stair, swaying in the dusk. | 樓梯邊的瓜棚垂著長長的綠瓜，在暮色裡晃。
Wen left: Please nobody move. There are green snakes hanging from the trellis. | 大家別動。瓜棚上掛著青蛇。
Tao right: Those are loofahs, Wen. They've been there all month. | 文硯，那是絲瓜，掛一整個月了。
Wen left: Then they have been very patient snakes. | 那牠們是很有耐心的蛇。
Yun right: Cook them while they're young, or let them dry into scrubbers? | 趁嫩炒來吃，還是讓它老了曬成菜瓜布？
narrator dim: Tao fried them with garlic and egg. They were soft and sweet, and not at all snakes. | 阿桃用蒜和蛋炒了。軟軟甜甜，一點也不像蛇。
Wen left: I have eaten the snakes. I feel very brave. | 在下把蛇吃了。覺得自己很勇敢。
narrator dim: By October they hung brown and light as paper. Every pot in the inn was scrubbed with one. | 到了十月，瓜又褐又輕。店裡每口鍋都用它刷過。
Yun left: Eat it in August, wash with it all year. Nothing wasted. | 八月能吃，一整年能刷。一點不浪費。

day 12 question 5 reply 7 end 8 award 5 3
A: Lend her a book | 借書給她
B: Teach her an abacus | 教她打算盤
Ou left: Wen. My grandpa says I should learn numbers from someone patient. | 文硯。爺爺說我該找個有耐心的人學算數。
Wen right: He chose me? I am touched. | 他選了我？在下很感動。
Ou left: He said the patient one was Dun. Dun said to ask you. | 他說有耐心的是大墩。大墩叫我來問你。
Dun left: He's better. | 他比較好。
Wen right: A book to take home, or an abacus lesson here? | 帶本書回去，還是在這裡學算盤？
narrator dim: Wen gave her his first primer. Her name went on the cover under his. | 文硯送她第一本啟蒙書，封面添上了她的名字。
Ou left: I'll finish it by Tuesday. Then I'll correct it. | 週二前讀完，然後幫你改錯。
narrator dim: The beads clicked under the stars. By the tenth sum, Ou was faster. | 算珠在星光下劈啪響。第十題起，阿藕比他快了。
Wen right: I have been patient for ten minutes. It is harder than it looks. | 在下耐心了十分鐘。比看起來難。

day 13 question 4 reply 6 end 7 award 5 3
A: Fan him | 幫他搧涼
B: Give him ice | 給他冰
narrator hide: Dun sat in the corner, too big to be cool. | 大墩坐在角落，身子太大，怎麼都涼不下來。
Dun left: Hot. | 熱。
Tao right: Poor Dun. Everything on you is bigger, even the sweat. | 可憐的大墩。你什麼都大，連汗都大。
Wen right: Fan him, or fetch the ice from the cellar? | 替他搧風，還是去地窖拿冰？
narrator dim: Tao and Wen fanned from both sides, like two cooks over one fire. | 阿桃和文硯一左一右搧，像兩個廚子顧一爐火。
Dun left: Better. Keep going. Till October. | 好多了。繼續。搧到十月。
narrator dim: Dun held the ice to his forehead. It melted at once, out of respect. | 大墩把冰貼在額頭上，冰立刻化了，像是出於敬意。
Dun left: Gone. | 沒了。

day 14 question 4 reply 7 end 8 award 3 5
A: Taste every spoon | 每杓都嚐
B: Trust the book | 照書做
Wen left: I have written down Granny's plum sauce. Exact measures, at last. | 在下記下了婆婆的梅子醬。終於有精確分量了。
Yun right: A handful of this. Enough of that. Until it's right. | 這個抓一把，那個夠了就好，做到對為止。
Wen left: Those are not measures, Granny. Those are feelings. | 婆婆，那不是分量，那是感覺。
Tao right: So, taste every spoon, or follow Wen's book? | 那麼，每杓都嚐，還是照文硯的書做？
narrator dim: Tao tasted. Granny tasted. The sauce went dark and sharp and right. | 阿桃嚐，婆婆嚐，醬汁熬得又深又酸，剛剛好。
Wen left: How did you know when? | 你們怎麼知道什麼時候好？
Yun right: When it stopped arguing back. | 它不頂嘴的時候。
narrator dim: Wen's sauce was perfect to the grain, and tasted exactly of arithmetic. | 文硯的醬一分不差，嚐起來就是算術的味道。
Yun right: Good. Now add a feeling. | 很好。現在加一份感覺。

day 15 question 4 reply 6 end 7 award 5 3
A: Climb the mast | 爬上桅杆
B: Send Lu supper | 送晚飯給老鷺
Yu left: The ferry's tied at the bridge tonight. I came up to see your roof. | 渡船今晚泊在橋邊。我上來看看你們的屋頂。
Tao right: Captain Yu! Is Lu with you? | 余船長！老鷺也來了嗎？
Yu left: He's on the boat, fishing. With a hook now. He says it's lonely. | 他在船上釣魚，現在有鉤了。他說好寂寞。
Wen right: Shall we go down to the boat, or send him some supper? | 我們下去船上，還是送晚飯給他？
narrator dim: Tao climbed the ferry's mast and waved down at the roof from there. | 阿桃爬上渡船的桅杆，從那兒朝屋頂揮手。
Yu left: She climbs like her grandmother. Badly, and all the way up. | 她爬得像她外婆。姿勢很差，但一路爬到頂。
narrator dim: Dun ran a pot of noodles down to the boat, and came back with the empty pot. | 大墩端了一鍋麵跑下船，回來時鍋空了。
Yu left: He'll say he caught them. Let him. | 他會說是他釣的。由他去。

day 16 question 4 reply 6 end 7 award 5 3
A: Hide the dessert | 把甜點藏起來
B: Ask her to stay | 留她過夜
Shu left: Wen. You are thinner. Are they feeding you? | 文硯，你瘦了。他們有給你飯吃嗎？
Wen right: Mother, I have gained four pounds since spring. Tao sees to it. | 娘，開春以來我胖了四斤。阿桃盯著的。
Shu left: I see a burn on your sleeve and an ink stain on your soul. | 我看見你袖子上有燒痕，心裡有墨漬。
Tao right: She's staying for supper. Hide the burnt dessert, or ask her to stay the night? | 她要留下吃飯。藏起烤焦的甜點，還是留她過夜？
narrator dim: Tao hid the tart under a pot. Shu lifted the pot without looking. | 阿桃把餡餅藏在鍋下。舒夫人看也沒看就掀開了鍋。
Shu left: Burnt on the left. You turned it too late. Give me a slice. | 左邊焦了，翻得太晚。給我一片。
narrator dim: Shu slept in Wen's room. Wen slept on the roof, very happily. | 舒夫人睡文硯的房間，文硯在屋頂睡得很開心。
Wen right: She has already reordered my books. By colour. I love her. | 她已經把我的書按顏色重排了。我很愛她。

day 17 question 5 reply 7 end 8 award 3 5
A: Keep it all night | 守一整晚
B: Put it in soup | 放進湯裡
narrator hide: The heat finally broke. A cool wind came over the roof like a cat over a wall. | 暑氣終於退了。一陣涼風像貓翻牆似地越過屋頂。
Tao left: Did you feel that? That was autumn, knocking. | 感覺到了嗎？那是秋天在敲門。
Wen right: I shall write the date down. The first cool breath of the year. | 在下要把日子記下來。今年第一口涼氣。
Dun left: Smells like rain and apples. | 有雨和蘋果的味道。
Tao left: Sit out here all night for it, or go cook something to match? | 整晚坐在這兒吹，還是去煮點配它的東西？
narrator dim: They stayed out till the lamps went down. Nobody wanted to go in first. | 他們一直坐到燈都熄了，誰都不想先進屋。
Wen right: Fourteen breezes. I counted. Eleven were very good. | 十四陣風。我數了。十一陣很好。
narrator dim: Tao made ginger soup, the first warm pot since spring. Dun drank three bowls. | 阿桃煮了薑湯，開春以來第一鍋熱湯。大墩喝三碗。
Dun left: Now it's autumn. | 這下才算秋天。

day 18 question 4 reply 6 end 7 award 5 3
A: Drink to summer | 敬夏天
B: Pour it on the roof | 灑在屋頂
Yun left: Tonight we close the summer jar. Plum wine, from the year Tao was born. | 今晚開夏天那罈。梅酒，阿桃出生那年釀的。
Tao right: You never told me there was a jar from my year! | 你從沒說過有我那年的罈子！
Yun left: You'd have opened it at six with a spoon. | 你六歲就會拿湯匙撬開它。
Wen right: Do we drink it, or pour some on the roof for luck? | 喝掉，還是灑一點在屋頂求好運？
narrator dim: The wine was dark and sweet, and a little too strong, like the year she was born. | 酒又深又甜，還有點太烈，就像她出生的那年。
Yun left: You were loud then, too. | 你那時也很吵。
narrator dim: Granny poured the first cup on the tiles. The roof drank it gratefully. | 婆婆把第一杯灑在瓦上，屋頂喝得很感激。
Cat left: The roof thanks you. I am the roof. | 屋頂謝謝妳。我就是屋頂。

day 19 question 5 reply 7 end 8 award 5 3
A: Toss a coin | 丟銅板
B: Ask the cat | 問貓掌櫃
narrator hide: The inn had one peach left, the best of the summer, and three pairs of eyes on it. | 店裡只剩一顆桃子，夏天最好的一顆。三雙眼盯著。
Tao left: I picked it. | 是我摘的。
Wen right: I found it in the box. | 是我在箱子裡找到的。
Dun left: I'm bigger. | 我比較大。
Wen right: A coin, or shall the landlord judge? | 丟銅板，還是請掌櫃裁決？
narrator dim: Wen tossed the coin. It landed on its edge in a crack in the tiles. | 文硯丟了銅板。它卡在瓦縫裡，立著不倒。
Tao left: Then the peach is the roof's. And the roof will share. Knife! | 那桃子歸屋頂。屋頂願意分。拿刀來！
narrator dim: The cat listened to all three, nodded, and sat on the peach. | 貓掌櫃聽完三人陳述，點點頭，坐在了桃子上。
Cat left: Judgement reserved. | 擇日宣判。

day 20 question 4 reply 6 end 7 award 3 5
A: Dry them | 曬乾
B: Stew them | 燉湯
Ma left: I've brought you dried dates and a warning. The nights turn cool from now. | 我帶了紅棗，還有一句叮嚀：從今起夜裡要轉涼了。
Tao right: Doctor Ma! Is that medicine or supper? | 麻大夫！這是藥，還是晚飯？
Ma left: With your Granny, there's no difference. | 在你婆婆手上，兩者沒有分別。
Yun right: Dry them more, or stew them tonight? | 再曬一曬，還是今晚就燉？
narrator dim: They spread the dates on the roof, red as little lanterns. | 紅棗攤在屋頂上，紅得像一盞盞小燈籠。
Ma left: Sun, then patience. Same as any cure. | 先曬太陽，再等。跟所有的藥一樣。
narrator dim: Granny stewed the dates with ginger and pear. The doctor had two bowls. | 婆婆把紅棗跟薑、梨一起燉。大夫喝了兩碗。
Ma left: I prescribe a third. | 我開第三碗。

day 21 question 4 reply 6 end 7 award 5 3
A: Watch from the roof | 在屋頂看
B: Make our own | 自己來演
narrator hide: A shadow-puppet show had set up in the street below, its lamp glowing through the screen. | 樓下街上搭起了皮影戲，燈光透過白幕。
Tao left: It's the scholar and the dragon! I love this one! | 是書生鬥惡龍！我最愛這齣！
Wen right: The scholar wins by knowing the answer. It is very realistic. | 書生靠答對題目贏的。非常寫實。
Dun left: Dragon's nice. | 龍很可愛。
narrator dim: They watched from the edge of the roof. The puppet scholar had glasses, and a nervous bow. | 大家在屋頂邊看。皮影書生戴眼鏡，鞠躬時很緊張。
Wen right: He looks exactly like me. I have never been so proud. | 他跟在下一模一樣。在下從沒這麼驕傲過。
narrator dim: Tao hung a sheet and a lantern. Dun's hands made a goose, and Dun jumped. | 阿桃掛床單點燈。大墩比了個鵝的手影，嚇到自己。
Dun left: ...Make a dragon. Please. | ……比條龍吧。拜託。

day 22 question 4 reply 6 end 7 award 5 3
A: Pin it to the wall | 貼在牆上
B: Give it to Wen | 給文硯
narrator hide: Shen, the guild master, climbed up with a paper and a face to match it. | 廚會的沈會長拿著一張紙爬上來，臉跟紙一樣正經。
Shen left: The guild ranks the inns each autumn. Yours is third. | 廚會每年秋天評店。你們第三。
Tao right: Third! Out of how many? | 第三！總共幾家？
Shen left: Three. But you were very close to second. | 三家。不過離第二很近。
narrator dim: Tao pinned it above the stove. "Third. Very close to second." | 阿桃把它貼在灶上：「第三名，離第二很近。」
Tao right: Next year, very close to first. | 明年，離第一很近。
Wen right: Out of three? Then we are also third from the bottom. Nobody's below us. | 三家？那我們也是倒數第三，沒人在我們後面。
Shen left: I don't see how that helps. | 我不懂這有什麼好。

day 23 question 4 reply 6 end 7 award 3 5
A: Give Dun the line | 線交給大墩
B: Let him fly | 讓他飛
Feng left: Wind's turned north. The last good kite wind before autumn sets in. | 風轉北了。入秋前最後一場好風箏風。
Tao right: Feng! What's that one? | 風箏客！那只是什麼？
Feng left: A carp. Big one. He pulls like a cart horse. | 鯉魚，很大一隻。拉起來像拉車的馬。
Dun right: I can hold. | 我拉得住。
narrator dim: Dun took the line in both fists. The carp climbed, and Dun rose a little. | 大墩兩手握線。鯉魚往上爬，大墩也浮了起來。
Dun right: ...Help. | ……救命。
narrator dim: Feng let the line out. The carp swam up the sky toward the first star. | 風箏客放長線，鯉魚游上天，往第一顆星去了。
Feng left: He'll come down at Maple. Qiu will send him back. | 牠會落在楓葉鎮，秋大娘會寄回來。

day 24 question 4 reply 6 end 7 award 5 5
A: Share the plums | 分梅子
B: Salt them down | 鹽醃起來
Lark left: Fruit from Jade! Cui said "fast". So I'm here early. Only a week late. | 碧玉鎮的水果！翠姨說「要快」，所以我才晚一週！
Tao right: Plums. Very ripe plums. Very, very ripe. | 梅子。很熟的梅子。非常、非常熟。
Wen right: They are held together mostly by hope. | 它們主要靠希望黏在一起。
Yun left: Eat them now, or pickle them before they give up? | 現在吃，還是趁它們投降前醃起來？
narrator dim: They ate the plums over the gutter. Sweet, sticky, and gone in a minute. | 大家在水溝邊吃梅子，又甜又黏，一分鐘就沒了。
Lark left: See? Perfectly on time. | 看吧？剛好準時。
narrator dim: Granny salted them into a crock. By winter they'd be sharp enough to wake a bear. | 婆婆加鹽醃進甕裡。到冬天，酸得能把熊叫醒。
Yun left: Tell Cui thank you. By next August. | 跟翠姨說謝謝。明年八月前說到就好。

day 25 question 4 reply 6 end 7 award 5 5
A: Send her a cheer | 寫信喝采
B: Send a recipe | 寄食譜
Fu left: A letter from Miss Lan. She ate a whole bowl today. By herself. Without being asked. | 蘭小姐來信。她今天自己吃完一整碗，沒人催。
Tao right: A whole bowl! Fu, that's wonderful! | 一整碗！福管家，太好了！
Fu left: The cook wept. I wept. The bowl, I think, was moved. | 廚子哭了，我也哭了。我想那只碗也很感動。
Wen right: Shall we write back, or send her something to cook? | 要回信，還是寄點東西讓她做？
narrator dim: Tao wrote "WELL DONE!" in letters as big as dumplings. It took four pages. | 阿桃寫了「好棒！」，字跟餃子一樣大，寫了四頁。
Fu left: She will frame it, in the dining room. Where she eats. | 她會裱起來，掛在飯廳。她吃飯的地方。
narrator dim: Tao wrote out a recipe for one small dumpling, with a drawing of Dun eating it. | 阿桃寫了只包一顆餃子的食譜，還畫了大墩在吃。
Fu left: One? She will make forty. And eat three. Which is a great many. | 一顆？她會包四十顆，吃三顆。那已經很多了。

day 26 question 4 reply 6 end 7 award 3 5
A: Try every stall | 每攤都嚐
B: Buy only one thing | 只買一樣
narrator hide: The lane was holding its evening fair. Lanterns, smoke and shouting all the way down. | 巷子裡辦起晚市。燈籠、炊煙、吆喝聲一路到底。
Tao left: I want to taste everything. For research. For the inn. | 我每樣都想嚐。為了研究，為了客棧。
Wen right: We have eleven coins for the evening. I have counted them twice. | 今晚的預算是十一文。在下數了兩遍。
Dun left: Every stall, or one good thing? | 每攤都嚐，還是挑一樣好的？
narrator dim: Tao tasted every stall, a bite at each, and came home rolling, with eleven recipes. | 阿桃每攤嚐一口，滾著回家，帶回十一個食譜。
Tao left: One copper a recipe. Wen, that's good value. Write it down! | 一文錢一個食譜。文硯，很划算，記下來！
narrator dim: Wen chose for an hour, and bought a sugar figure of the cat. | 文硯挑了一個時辰，買了一隻糖做的貓掌櫃。
Cat right: Finally, a likeness. Nobody may lick it. | 總算有像樣的肖像了。誰都不准舔。

day 27 question 4 reply 6 end 7 award 5 3
A: Tell them to hush | 叫牠們安靜
B: Join in | 一起唱
narrator hide: The crickets had doubled since last week. The whole roof sang. | 蟋蟀比上週多了一倍，整片屋頂都在唱。
Cat left: I did not approve this concert. | 這場音樂會我沒有批准。
Dun right: They're nice. | 牠們很好聽。
Cat left: They are loud, unlicensed and not paying rent. | 牠們吵、沒執照，還不付房租。
Cat left: Silence! | 安靜！
narrator dim: Every cricket stopped at once. Then, one by one, they started again, louder. | 蟋蟀全住了口，接著一隻隻又唱起來，更大聲了。
narrator dim: Dun hummed along. After a while the cat's tail was keeping time. | 大墩跟著哼。不久，貓掌櫃的尾巴也打起了拍子。
Cat left: That is a twitch. Ignore it. | 那是抽筋，別理它。

day 28 question 4 reply 6 end 8 award 5 3
A: Make the broth | 熬高湯
B: Send him home | 送他回家
Hong left: Bones from Willow. The good ones. For broth. | 柳下居帶來的骨頭，好骨頭，熬湯用。
Tao right: Hong! Did Qing send you? | 洪叔！青嬸叫你來的？
Hong left: No. She said if I come, come back with something. So I'm not going back. | 沒有。她說要去就帶點東西回來。所以我不回去了。
Wen right: Do we make the broth, or send him home with it made? | 我們熬湯，還是熬好讓他帶回去？
narrator dim: The broth went on the little stove and simmered under the stars all night. | 高湯放在小爐上，在星空下滾了一整夜。
Hong left: Clear as a window. Don't tell Qing it was easy. | 清得像窗戶。別跟青嬸說很簡單。
narrator dim: At dawn Hong went home with a pot in each hand and his pride in his pocket. | 天亮時洪叔兩手各提一鍋湯回去，面子收在口袋裡。
Tao right: Tell her it was your idea! | 就說是你想的！
Hong left: It was. | 本來就是。

day 29 question 4 reply 6 end 7 award 3 5
A: Pick them green | 摘青棗
B: Wait a week | 再等一週
narrator hide: The jujube tree by the well was heavy with fruit, half green and half red. | 井邊的棗樹結滿了棗，一半青一半紅。
Tao left: They're ready! Look, that one's nearly red! | 可以摘了！你看，那顆快紅了！
Yun right: Nearly red is green. Smell one. | 快紅就是青的。聞一聞。
Tao left: It smells like... hurry. | 聞起來像……心急。
narrator dim: Tao bit a green one. It was crisp and so sour her face folded up. | 阿桃咬了一顆青棗，又脆又酸，臉都皺成一團。
Yun right: Now you know what "wait" tastes like. | 現在你知道「等」是什麼味道了。
narrator dim: A week later they were red and sweet as honey. The birds had taken half. | 一週後，棗紅了，甜得像蜜。鳥已經吃掉一半。
Dun left: Birds waited too. Fair. | 鳥也等了。公平。

day 30 question 4 reply 6 end 7 award 5 3
A: Carry it up | 扛上來
B: Eat in the street | 在街上吃
Dun left: Melon man's below. Last cart. | 賣瓜的在樓下。最後一車。
Tao right: Last cart of summer! We need the whole thing. | 夏天最後一車！我們全要了。
Wen right: We do not need the whole thing. We have no room for it. | 我們不需要全要，也沒地方放。
Dun left: I'll carry it. | 我來扛。
narrator dim: Dun carried the cart up the stairs. The melon man followed, speechless. | 大墩把整車扛上樓。賣瓜的跟在後面，說不出話。
Wen right: Now we have a cart on the roof. I shall note it as an asset. | 現在屋頂上有一輛車了。在下把它記為資產。
narrator dim: They ate melon in the street with the neighbours until the cart was empty. | 他們跟鄰居在街上吃瓜，吃到車都空了。
Tao right: That's summer properly finished. Now autumn can come. | 夏天這才算吃完了。秋天可以來了。
