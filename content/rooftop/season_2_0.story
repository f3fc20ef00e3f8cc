# August on the rooftop: the last hot nights, the first cool one, lotus seeds, crickets and early harvest.
rooftop 2 0

day 0 question 5 reply 7 end 8 award 5 3
A: Fry an egg on it | 在瓦上煎蛋
B: Wet the tiles | 往瓦上潑水
narrator hide: The first of August, and the tiles were still hot an hour after sunset. | 八月初一，太陽下山一個時辰了，瓦還是燙的。
Wen left: I cannot sit down. The roof is cooking me. Slowly, on both sides. | 在下坐不下去。屋頂在煎我，兩面慢煎。
Tao right: Then it's hot enough for an egg! | 那就熱得能煎蛋了！
Cat right: Not on my tiles. | 別在我的瓦上。
Dun left: Egg, or water? | 煎蛋，還是潑水？
narrator dim: Tao cracked an egg on a tile. It sizzled, thought about it, and slowly set. | 阿桃把蛋打在瓦上。滋的一聲，想了想，慢慢熟了。
Cat right: That was my tile. You owe me an egg. With interest. | 那是我的瓦。你欠我一顆蛋，還要算利息。
narrator dim: Dun poured a bucket over the tiles. Steam rose, and the roof sighed like a bathhouse. | 大墩潑了一桶水。熱氣直冒，屋頂像澡堂在嘆氣。
Wen left: Wet dust. The best smell in August. I may sit. | 濕灰塵的味道，八月最好聞的。在下可以坐了。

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
B: Sleep out here | 睡在屋頂
narrator hide: Too hot to sleep inside. Everyone had brought a mat to the roof. | 屋裡太熱睡不著，大家都把蓆子搬上了屋頂。
Dun left: One. Two. | 一。二。
Wen right: Dun, what are you counting? | 大墩，你在數什麼？
Dun left: Stars. Three. | 星星。三。
Wen right: There are thousands. Count them all, or just go to sleep? | 星星有好幾千顆。要全數完，還是睡了？
narrator dim: Dun counted until the cock crowed, and then announced a number. | 大墩一直數到雞叫，然後報了一個數。
Dun left: Four hundred and nine. Then a cloud came. | 四百零九。後來來了朵雲。
narrator dim: They slept in a row under the sky. Dun snored; the stars didn't mind. | 大家在天底下睡成一排。大墩打呼，星星不介意。
Tao right: Best room in the inn, and nobody pays for it. | 店裡最好的房間，還不收錢。

day 3 question 4 reply 6 end 7 award 5 3
A: Peel them now | 現在剝
B: Dry them in the sun | 拿去曬
Qing left: I walked from Willow with lotus pods. Hong said they'd be gone by now. | 我從柳下居提蓮蓬走過來。洪叔說早該沒了。
Tao right: Qing! They're perfect. Peel them tonight, or dry them for winter soup? | 青嬸！好蓮蓬。今晚剝，還是曬乾留著冬天煮湯？
Qing left: Hong would dry them. So we'll peel them. | 洪叔一定會曬。所以我們剝。
Yun right: Peel the green heart out, or they're bitter as Hong. | 記得把蓮心挑掉，不然苦得跟洪叔一樣。
narrator dim: They sat in a ring and peeled. The seeds were sweet and cold as well water. | 大家圍成一圈剝蓮子，甜甜涼涼，像井水。
Qing left: Don't tell Hong. No, do tell him. Tell him twice. | 別跟洪叔說。不，跟他說，說兩遍。
narrator dim: The seeds lay drying on a tray, white as little teeth. | 蓮子攤在竹盤上曬，白得像一排小牙齒。
Qing left: Fine. He was right. Once. I'll deny it in Willow. | 好吧，他對了一次。回柳下居我就不認。

day 4 question 4 reply 6 end 7 award 5 3
A: Chase the moths | 趕飛蛾
B: Shade the lamp | 替燈罩布
narrator hide: Moths came to the roof lamp in a cloud, as if invited. | 屋頂的燈一點上，飛蛾就成群來了，像是受了邀請。
Cat left: Guests without a booking. Throw them out. | 沒訂位的客人。轟出去。
Tao right: They only want the light. Like Wen at exam time. | 牠們只是想要光。跟考試前的文硯一樣。
Wen right: I resent that. Also, one is in my tea. | 在下抗議。還有，有一隻在我茶裡。
narrator dim: Dun waved his apron. The moths went round him twice and stayed. | 大墩揮著圍裙。飛蛾繞了他兩圈，沒走。
Dun left: They like me. | 牠們喜歡我。
narrator dim: Tao tied a blue cloth over the lamp. The light went soft, and the moths went home. | 阿桃在燈上罩了塊藍布。燈光一柔，飛蛾就回家了。
Cat left: Good. Charge them for the visit. | 很好。向牠們收參觀費。

day 5 question 6 reply 8 end 9 award 3 5
A: Shout for Granny | 喊婆婆來
B: Hide the corncobs | 藏玉米梗
narrator hide: Dun had carried up a basket of corn, still in its green coats. | 大墩扛了一籃玉米上來，外皮還是綠的。
Tao left: Roast corn on the roof! Wen, fetch the brazier. | 屋頂烤玉米！文硯，去拿火盆。
Wen right: Granny said no fires on the roof after the eaves caught in spring. | 婆婆說過，自從春天屋簷著火，屋頂不准生火。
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
B: Eat them raw | 生吃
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
A: Fan him | 替他搧風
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
B: Wave from here | 在這裡揮手
Yu left: The ferry's tied at the bridge tonight. I came up to see your roof. | 渡船今晚泊在橋邊。我上來看看你們的屋頂。
Tao right: Captain Yu! Is Lu with you? | 余船長！老鷺也來了嗎？
Yu left: He's on the boat, fishing. With a hook now. He says it's lonely. | 他在船上釣魚，現在有鉤了。他說好寂寞。
Wen right: Shall we go down to the boat, or wave from here? | 我們下去船上，還是在這裡揮手？
narrator dim: Tao climbed the ferry's mast and waved down at the roof from there. | 阿桃爬上渡船的桅杆，從那兒朝屋頂揮手。
Yu left: She climbs like her grandmother. Badly, and all the way up. | 她爬得像她外婆。姿勢很差，但一路爬到頂。
narrator dim: They waved a lantern. Far down the river, a small light waved back. | 他們揮了揮燈籠。河的遠處，一點小光也揮了回來。
Yu left: That's him. He's caught nothing. He's very happy. | 是他。什麼都沒釣到，開心得很。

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
A: Catch some in a jar | 裝進瓶裡
B: Follow them | 跟著走
narrator hide: Fireflies had come up from the river and were drifting over the roof. | 螢火蟲從河邊飄上來，在屋頂上晃。
Tao left: Look! Little lamps that walk by themselves! | 看！自己會走的小燈！
Cat right: Unlicensed lighting. On my roof. | 無照點燈，還在我的屋頂上。
Wen left: Catch a jar of them, or follow them home? | 抓一瓶，還是跟著牠們回家？
narrator dim: Tao caught a jarful. Wen read a whole page by them, then let them out. | 阿桃抓了一瓶。文硯就著光讀完一頁，才放了牠們。
Wen left: It is the most beautiful page I have ever read. It was the accounts. | 在下讀過最美的一頁。是帳本。
narrator dim: They followed the lights down the lane to the river, where there were thousands. | 他們跟著光走到河邊，那裡有成千上萬隻。
Cat right: Very well. They may stay, if they keep the river lit. | 好吧。准牠們留下，只要把河照亮。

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
B: Pickle them | 醃起來
Lark left: Fruit from Jade! Cui said "fast". So I'm here early. Only a week late. | 碧玉鎮的水果！翠姨說「要快」，所以我才晚一週！
Tao right: Plums. Very ripe plums. Very, very ripe. | 梅子。很熟的梅子。非常、非常熟。
Wen right: They are held together mostly by hope. | 它們主要靠希望黏在一起。
Yun left: Eat them now, or pickle them before they give up? | 現在吃，還是趁它們投降前醃起來？
narrator dim: They ate the plums over the gutter. Sweet, sticky, and gone in a minute. | 大家在水溝邊吃梅子，又甜又黏，一分鐘就沒了。
Lark left: See? Perfectly on time. | 看吧？剛好準時。
narrator dim: Granny salted them into a crock. By winter they'd be sharp enough to wake a bear. | 婆婆加鹽醃進甕裡。到冬天，酸得能把熊叫醒。
Yun left: Tell Cui thank you. By next August. | 跟翠姨說謝謝。明年八月前說到就好。

day 25 question 4 reply 6 end 8 award 5 5
A: Let her knead | 讓她揉
B: Show her Dun's hands | 看大墩的手
Qiu left: Show me your hands, girl. | 丫頭，手伸出來。
Tao right: Granny Qiu, I washed them. | 秋大娘，我洗過了。
Qiu left: Hmm. Flour in the lines. Good. A burn on the thumb. Better. | 嗯。掌紋裡有麵粉，好。拇指上有燙傷，更好。
Yun right: Don't flatter her. She'll knead all night. | 別誇她，她會揉一整晚的麵。
narrator dim: Qiu kneaded the dough with Tao. Their four hands went round like a mill. | 秋大娘跟阿桃一起揉麵，四隻手像磨盤一樣轉。
Qiu left: Your hands are Yun's. Only faster, and less wise. | 你的手像雲婆婆，只是快一點，笨一點。
narrator dim: Dun held out his hands. Qiu turned them over slowly, as if reading a map. | 大墩伸出雙手。秋大娘慢慢翻看，像在讀地圖。
Qiu left: Rope, reins and broken plates. Gentle hands. The kind bread trusts. | 韁繩、麻繩、摔破的盤子。溫柔的手，麵團會信任。
Dun right: ...Gentle. Me. | ……溫柔。我嗎。

day 26 question 4 reply 6 end 7 award 3 5
A: Tell a ghost story | 說鬼故事
B: Watch the stars | 看星星
narrator hide: It was a dark night, no moon, and the street below had gone quiet. | 那晚沒有月亮，很暗，底下的街也靜了。
Flea left: Good night for a ghost story. I know one about a cook with no nose. | 適合講鬼故事。我知道一個沒鼻子廚子的故事。
Wen right: Please do not. I sleep with a lamp already. | 千萬別。在下已經點燈睡了。
Tao left: Ghost story, or stars? | 鬼故事，還是看星星？
Flea left: ...and every night he came back, sniffing the pots, because he couldn't smell the soup. | ……每晚他都回來，湊在鍋邊聞，因為他聞不到湯。
Tao left: That's not scary. That's sad! Somebody feed him! | 這不可怕，這好可憐！誰去餵他！
narrator dim: They lay back and looked up. Without the moon, the stars came down close. | 大家躺下往上看。沒有月亮，星星離得好近。
Flea left: I could pick that one. | 那顆我能摸走。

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
B: Send them home | 送回去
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
A: Drink it hot | 趁熱喝
B: Ice it anyway | 照樣加冰
Sha left: Date tea, from Dune. Hot. | 沙漠來的紅棗茶。熱的。
Wen right: Hot tea? Madam Sha, it is August. I am melting into my chair. | 熱茶？沙大娘，現在是八月。在下都黏在椅子上了。
Sha left: Hot tea cools you. Desert rule. Ask Little Dun. | 熱茶才解暑，沙漠的規矩。問小墩。
Dun left: True. | 真的。
narrator dim: They drank it hot and sweated. Then a small wind came, and they were the coolest in town. | 大家冒汗喝熱茶。小風一吹，成了全城最涼快的人。
Wen right: It works. I resent that it works. | 有效。在下很不甘心它有效。
narrator dim: Tao poured it over ice. Sha tasted it, frowned, and held out her cup again. | 阿桃把茶倒在冰上。沙大娘嚐了皺眉，又遞過杯子。
Sha left: Not bad. Don't tell the desert. | 還不錯。別告訴沙漠。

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
