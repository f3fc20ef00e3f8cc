# Summer on the rooftop, May: the first warm evenings, cicadas, fans and mosquitoes.
rooftop 1 0

day 0 question 8 reply 10 end 11 award 3 5
A: Cold noodles | 涼麵
B: Smashed cucumbers | 拍黃瓜
narrator hide: Long after sunset the tiles were warm. Summer had come, and the inn went up to meet it. | 日落許久，瓦還暖著。夏天來了，全店上屋頂迎它。
Tao left: Dinner's on the roof from now on. It's the law of summer! | 從今天起，晚飯在屋頂吃。這是夏天的規矩！
Wen right: There is no such law. I have read all of them. | 沒有這條規矩。律例我全讀過。
Tao left: Then Granny made it just now. | 那就是婆婆剛剛定的。
Yun right: I did. Whoever drops a bowl off the edge goes down and fetches it. | 我定的。誰把碗掉下去，誰自己下去撿。
Dun left: I carried the table up. And the bench. And Wen. | 桌子我搬上來了。凳子也是。文硯也是。
Cat right: The warm tiles are mine. Kindly sit on the cool ones. | 熱瓦片歸我。各位請坐涼的。
Tao left: So, what's the first dinner of summer? | 那夏天的第一頓，吃什麼？
Tao left: Cold noodles with sesame, on a warm roof. Summer has officially begun! | 屋頂熱熱的，涼麵冰冰的。夏天正式開始！
Wen right: I shall note the date. In ink, not in sesame. | 我記下日子。用墨，不用芝麻醬。
Dun left: I'll smash the cucumbers. Gently. | 黃瓜我來拍。輕輕地。
narrator dim: The table jumped, the cucumbers flew, and every piece landed in the bowl. | 桌子一跳，黃瓜齊飛，一塊不落全進了碗。

day 1 question 4 reply 6 end 7 award 5 3
A: Let it sing | 讓牠唱吧
B: Sing back at it | 跟牠對唱
narrator hide: A cicada started up in the plane tree. It sounded very pleased with itself. | 梧桐樹上，第一隻知了開嗓了，得意得很。
Wen right: It has said the same word four hundred times. Even my essays vary more. | 牠同一個字叫了四百遍。我的文章都比牠有變化。
Tao left: It's saying "summer". That's the only word that matters. | 牠在喊「夏天」。世上就這兩個字最要緊。
Dun left: Shall I ask it to stop? | 要我請牠停嗎？
Tao left: Leave it be. A cicada that starts this early thinks the summer will be long. | 別管牠。這麼早開唱的知了，覺得夏天很長。
Yun right: At last, somebody in this house more hopeful than you. | 這屋裡總算有個比你還樂觀的。
narrator dim: Wen sang one long note. The cicada paused, considered, and sang louder. | 文硯拉長音唱了一句。知了一愣，叫得更響了。
Wen right: I have lost a debate to an insect. Please do not tell my mother. | 我辯輸了一隻蟲。千萬別告訴我娘。

day 2 question 3 reply 6 end 7 award 3 5
A: Melons to chill | 泡西瓜
B: Our feet | 泡腳
Dun left: Water jar. For the heat. | 水缸。防暑用的。
narrator dim: It was the big kitchen jar, full to the brim. The roof creaked, and decided to allow it. | 廚房那口大缸，滿滿的。屋頂吱了一聲，忍了。
Tao right: Brilliant! What goes in it? | 太好了！裡面放什麼？
Tao right: In go the melons. By supper they'll be as cold as the well. | 西瓜下水。到晚飯時，涼得像井水。
Cat right: There is a melon in my drinking water. | 我的飲水裡，有一顆西瓜。
Dun left: It's a guest. | 它是客人。
narrator dim: Four pairs of feet went into the jar, and four people sighed at once. | 四雙腳泡進水缸，四個人同時嘆了口氣。
Yun right: Tomorrow's tea comes from the well. Remember that. | 明天泡茶，記得用井水。

day 3 question 4 reply 6 end 7 award 5 3
A: The tile is the cat's | 瓦歸貓
B: Make more shade | 再弄片陰涼
narrator hide: Only one tile on the whole roof lay in the shade of the chimney. | 整片屋頂，只有一塊瓦躲在煙囪的影子裡。
Cat left: That tile has been mine since before any of you were hired. | 那塊瓦，早在你們受雇之前就是我的。
Wen right: I hold the deeds to this building. They mention no tile. | 這房子的地契在我這兒，上面沒寫瓦片。
Cat left: Read the back. In paw. | 看背面。爪印寫的。
narrator dim: Wen turned the deed over. There was, undeniably, a paw print. | 文硯翻過地契，背面果然有個爪印。
Wen right: I have seen worse signatures at the magistrate's. | 衙門裡比這還潦草的畫押，我見多了。
Dun right: There. Shade. | 喏，陰涼。
narrator dim: Dun had gone to stand by the chimney. His shadow covered four tiles and a cat. | 大墩往煙囪旁一站，影子蓋住四塊瓦和一隻貓。

day 4 question 3 reply 5 end 7 award 3 5
A: Tofu with soy | 淋醬油
B: Tofu with sugar | 撒白糖
Dou right: Cold tofu, from Bridge. It came up on the morning boat, in well water. | 石橋的涼豆腐，泡著井水，搭早船來的。
Tao left: You carried tofu all that way, for us? | 你大老遠替我們帶豆腐來？
Dou right: Honk insisted. He wanted to see the roof. | 是鵝將軍堅持的。牠想看看屋頂。
Tao left: Soy, scallion, one drop of sesame oil. The tofu is shivering with joy! | 醬油、蔥花、一滴香油。豆腐樂得直發抖！
Dou right: That's just tofu. It always shivers. | 豆腐本來就會抖。
Dou right: Sugar, as at home. At Bridge the children eat it by the bowl. | 撒糖，跟石橋一樣。那兒的孩子一吃一大碗。
Wen left: And where is the goose now? | 那隻鵝現在在哪兒？
narrator dim: Dun, for reasons of his own, was sitting on top of the chimney. | 大墩不知為何，坐到了煙囪頂上。

day 5 question 4 reply 6 end 7 award 5 3
A: Read it aloud | 大聲朗讀
B: Fan everybody | 替大家搧風
narrator hide: Wen fanned himself with a fan covered, both sides, in tiny writing. | 文硯搧著一把扇子，正反兩面寫滿了小字。
Tao left: What's written on your fan? | 你扇子上寫了什麼？
Wen right: My fourth essay. The examiners never read it, so the breeze may as well. | 我第四回應試的文章。考官沒讀，就讓風讀吧。
Dun left: Read it to us. | 念給我們聽。
narrator dim: Wen read for a long time. By the end, every cicada in the street had gone quiet. | 文硯念了好久。念完時，整條街的知了都安靜了。
Tao left: That works better than the fan! | 這比扇子還管用！
narrator dim: Wen fanned them all in turn, and the essay went round and round the roof. | 文硯挨個搧風，文章在屋頂上轉了一圈又一圈。
Yun right: Best use it's ever had. Don't sulk, that's a compliment. | 這文章總算派上用場了。別噘嘴，我在誇你。

day 6 question 3 reply 5 end 6 award 3 5
A: Granny goes first | 婆婆先來
B: Wen goes first | 文硯先吐
Tao left: Melon seed contest! Whoever spits farthest does no dishes tomorrow. | 吐瓜子比賽！吐最遠的，明天不用洗碗。
Yun right: I held the record for forty years. From this roof, clear across the street. | 這紀錄我保持了四十年，從屋頂吐過整條街。
Wen left: I object on grounds of hygiene. Also, I'm bad at it. | 我以衛生為由反對。而且，我吐不遠。
narrator dim: Granny took aim. A seed sailed over the street and into the tailor's window box. | 婆婆一瞄，瓜子飛過街，落進裁縫家的花盆。
Yun right: Next summer that tailor will have melons. He's welcome. | 明年夏天，裁縫家要長西瓜了。不用謝。
narrator dim: Wen's seed went nowhere. It stuck to his chin and stayed there all evening. | 文硯的瓜子哪兒也沒去，黏在他下巴上一整晚。
Tao right: A prize for Wen: the most faithful seed in the world! | 文硯得獎：天下最念舊的一顆瓜子！

day 7 question 4 reply 6 end 7 award 5 5
A: Write "very hot" | 回信：很熱
B: Give her a fan | 送她扇子
narrator hide: Somebody came up the ladder so fast that the ladder arrived second. | 有人爬梯子快得很，人到了，梯子才跟上。
Lark right: Post for the Hearth! Urgent as anything! | 老灶房有信！急得不得了！
Wen left: It is dated last summer. It asks, "Will it be hot this year?" | 信是去年夏天寫的，上面問：「今年熱不熱？」
Lark right: Well? I'm to take the answer back. | 怎麼樣？我還得帶回信呢。
Wen left: "Very hot." There. Lark will bring it next summer, and it will still be true. | 「很熱。」好了。她明年夏天送到，也還是真的。
Lark right: That's the beauty of my letters. They all come true in the end. | 我的信就這點好，最後總會成真。
Tao left: Take a fan instead. It answers the question better than a letter. | 帶把扇子回去吧，比寫信回答得好。
narrator dim: Lark was gone before the fan had finished opening. | 扇子還沒打開，雲雀已經不見了。

day 8 question 4 reply 6 end 7 award 3 5
A: Sesame sauce | 芝麻醬
B: Vinegar and chilli | 醋加辣油
Qing right: We brought the noodles. He brought the wrong sauce. | 麵是我們帶的。醬是他帶錯的。
Hong left: Sesame is the right sauce. Vinegar is the wrong one. | 芝麻醬才對。醋才是錯的。
Tao left: Could I taste both? For learning? | 兩種我都嚐嚐？就當做學問？
Qing right: Choose one. We'll know if you're only being polite. | 選一樣。你是不是客氣，我們看得出來。
Hong left: Sesame! Write it down, Wen! | 芝麻醬！文硯，記下來！
Qing right: Write down that it was a hot night and she was tired. | 記下來：那晚很熱，她累了。
Qing right: Vinegar. I'll have it carved on the shop sign. | 醋。我要把它刻在招牌上。
Hong left: Carve it small. On your half. | 刻小一點，刻在你那半邊。

day 9 question 3 reply 5 end 7 award 5 3
A: Burn mugwort | 點艾草
B: Put Wen under a net | 給文硯罩網
narrator hide: The mosquitoes found the roof on the same evening as everybody else. | 蚊子跟大家同一晚發現了屋頂。
Wen right: Bitten eleven times. They always choose me. I can't think why. | 被叮了十一口。牠們專挑我，想不通為什麼。
Yun left: Scholars taste of ink. To a mosquito you're a delicacy. | 讀書人帶墨香，在蚊子眼裡你是珍饈。
narrator dim: Granny lit a bundle of mugwort. The mosquitoes left. So did the pigeons. | 婆婆點了一把艾草。蚊子走了，鴿子也走了。
Dun left: Smells like the temple. | 像廟裡的味道。
narrator dim: Tao put the vegetable cover over Wen. He sat under it like a very learned cabbage. | 文硯罩著菜罩，像一顆很有學問的白菜。
Wen right: I can see the stars through it. In squares. | 透過網眼看星星，一格一格的。
Tao left: It's lovely. I want one too! | 真好看。我也要一個！

day 10 question 4 reply 6 end 7 award 3 5
A: Eat a little supper | 吃點宵夜
B: Watch the sky | 看天色
Wen right: The sun set at the fourth drum tonight. Yesterday it was the third. | 今天日落在第四通鼓。昨天是第三通。
Tao left: So the evenings are getting longer? | 所以傍晚變長了？
Wen right: By one whole drumbeat. I have made a table. | 長了整整一通鼓。我畫了張表。
Dun left: What do we do with the extra? | 多出來的，拿來做什麼？
Tao left: A little supper, to fill the gap between supper and bed! | 吃點宵夜，填填晚飯和睡覺中間的空！
Wen right: I shall add a column for it. | 我在表上加一欄。
narrator dim: They watched the sky turn orange, then pink, then the blue of Granny's bowls. | 他們看天色變橘，變粉，再變成婆婆那些碗的藍。
Dun left: Good extra. | 多得好。

day 11 question 3 reply 6 end 7 award 5 3
A: Dun tries it | 大墩先試
B: Tao tries it | 阿桃先試
narrator hide: Dun tied a hammock between the chimney and the drying pole. | 大墩在煙囪和晾衣竿之間，綁了一張吊床。
Tao left: Will it hold you? | 撐得住你嗎？
Dun right: Caravan hammock. Held a camel once. | 商隊的吊床。吊過駱駝。
narrator dim: Dun lay down. The chimney leaned a little, thought better of it, and held. | 大墩躺下。煙囪歪了一下，想了想，撐住了。
Dun right: Ahh. | 啊……
narrator dim: It was all he said for an hour. Nobody had ever seen him so happy. | 他一個時辰只說了這一個字。從沒見他這麼快活。
narrator dim: Tao jumped in. The hammock flung her up, round, and down again facing the stars. | 阿桃跳上去。吊床把她甩了一圈，臉朝星星落下。
Tao left: Again! Do it again, hammock! | 再來！吊床，再來一次！

day 12 question 4 reply 6 end 7 award 3 5
A: The brightest one | 最亮那顆
B: The smallest one | 最小那顆
narrator hide: The stars came out one at a time, as if somebody were lighting them. | 星星一顆一顆地亮，像有人在一盞盞點燈。
Yun left: Seven stars in a ladle. Every cook learns that one first. | 七顆星，排成一把勺。廚子都先認這個。
Tao right: Then where's the pot? There must be a pot. | 那鍋呢？總該有口鍋吧。
Yun left: Pick which one you want to learn next. | 你挑一顆，下一個學哪顆。
Yun left: The evening star. It's the first one up, every night. Like a good cook. | 長庚星。每晚頭一個上工，像個好廚子。
Tao right: I'd like to be that one. | 我想當那顆。
Yun left: That one has no name. It has been waiting for somebody to give it one. | 那顆沒有名字，一直在等人替它取。
Tao right: Dumpling. Its name is Dumpling. | 餃子。它就叫餃子。

day 13 question 4 reply 6 end 7 award 5 5
A: Wave a lantern | 揮燈籠
B: Lower a bun | 吊個包子下去
narrator hide: A lantern came down the river, and under it a boat, and on it Captain Yu. | 河上漂來一盞燈，燈下一條船，船頭站著余船長。
Yu right: Ahoy, Hearth! Lu's fishing off the stern. Still no hook. | 老灶房，喂！老鷺在船尾釣魚，還是沒鉤子。
Lu right: I have caught a very fine evening. | 我釣到了一個很好的晚上。
Tao left: Shall we send them something? | 我們送點什麼給他們？
narrator dim: Tao swung the roof lantern. Far down the river, the boat's lantern swung back. | 阿桃揮了揮屋頂的燈籠。河上那盞燈，也晃了回來。
Yu right: We'll tell Ferry the Hearth is lit! | 我們回去告訴渡口，老灶房亮著燈！
narrator dim: Dun let down a bun in a basket on a very long rope. Lu caught it without a hook. | 大墩用長繩吊下一籃包子，老鷺沒用鉤子就接住了。
Lu right: My second catch in twenty years. The first was the captain. | 二十年來第二次釣到東西。第一次是船長。

day 14 question 3 reply 5 end 6 award 3 5
A: Catch it in a pot | 拿鍋接水
B: Find the leak | 找漏洞
narrator hide: Somewhere under the tiles, something went drip. | 瓦片底下，有個地方滴答了一聲。
Cat left: A leak. Over my bed. I have been patient, but I am a landlord. | 漏水了，就漏在我床上。我很有耐心，但我是房東。
Wen right: It has not rained for nine days. How can it leak? | 九天沒下雨了，怎麼會漏？
Tao right: A pot under the drip! Whatever it is, by morning it's soup water. | 拿鍋接著！不管是什麼，明早都是熬湯水。
Cat left: The landlord does not sleep beside soup. | 房東不睡在湯旁邊。
Dun right: Found it. My fault. The jar's tap. | 找到了。我的錯。缸口沒關。
narrator dim: He corked the jar, then added a second cork, for safety, and to please the cat. | 他塞好缸口，又多塞一個，保險，也讓貓安心。

day 15 question 4 reply 5 end 6 award 5 3
A: Leave it free | 讓牠飛
B: Show Granny | 給婆婆看
narrator hide: Over the drying pole, a single green light went on and off. | 晾衣竿上方，一點綠光亮了又滅。
Tao left: The first firefly! It's early this year. | 第一隻螢火蟲！今年來得早。
Wen right: It's searching for the others. It may have read the calendar wrong. | 牠在找同伴。大概是看錯了黃曆。
Dun left: It's on my thumb. | 牠停在我大拇指上。
Dun left: Go on. Tell them where we are. | 去吧。告訴牠們我們在這兒。
narrator dim: Dun held up his thumb, and carefully carried it to Granny's chair. | 大墩翹著大拇指，小心翼翼地走到婆婆椅子邊。
Yun right: So it's summer. Good. I'd noticed it from the dishes. | 是夏天了。好。我從洗碗的量就看出來了。

day 16 question 4 reply 6 end 7 award 5 5
A: Show her the books | 給她看帳本
B: Show her the view | 讓她看風景
narrator hide: Somebody climbed the ladder slowly, and with great dignity. | 有人爬梯子，爬得很慢，也很端莊。
Shu right: Wen. You have a roof. Is this where magistrates sit in summer? | 硯兒，你有屋頂了。夏天，官老爺都坐這兒嗎？
Wen left: Mother! No... well... it is where bookkeepers sit. | 娘！不是……嗯……是帳房先生坐的。
Shu right: Good. Bookkeepers don't get sunburnt and spoil their wedding portraits. | 很好。帳房不會曬黑，成親畫像才好看。
Shu right: Such neat columns. You always did like a straight line. Now, about that wedding. | 帳記得真整齊。你從小就愛直線。那麼，成親的事。
Wen left: Look, Mother! A firefly! Over there! Far away! | 娘，看！螢火蟲！在那邊！很遠那邊！
narrator dim: From the roof she could see the river, the lanterns, and her son, who looked happy. | 從屋頂望去，有河，有燈，還有她那笑著的兒子。
Shu right: I see. I'll stay for supper, then. | 我懂了。那我留下來吃晚飯。

day 17 question 3 reply 5 end 7 award 3 5
A: Let Honk be | 由牠去
B: Feed the goose | 餵鵝
narrator hide: There was a flap, and a honk, and a goose was standing on the ridge of the roof. | 撲騰一聲，嘎的一叫，屋脊上站了一隻鵝。
Dun left: That's Honk. He came from Bridge. He found me. | 是鵝將軍。從石橋來的。牠找到我了。
Tao right: He's only come to visit, Dun. Look, he's brought a feather for you. | 牠只是來串門。你看，還帶了根羽毛給你。
narrator dim: Dun stayed exactly where he was, like a wall that has decided to be a wall. | 大墩一動不動，像一堵決心當牆的牆。
Dun left: Nice goose. Very nice. Over there. | 好鵝。很好的鵝。待在那邊。
narrator dim: Tao put down a bowl of rice. Honk ate it, bowed, and flew home to Bridge. | 阿桃放下一碗飯。鵝吃完，點點頭，飛回石橋去了。
Dun left: He bowed. At me. | 牠對我鞠躬。
Tao right: You're friends now. Nearly. | 你們是朋友了。差不多。

day 18 question 4 reply 6 end 7 award 5 3
A: Paper fans | 紙扇子
B: Palm-leaf fans | 蒲扇
narrator hide: Granny came up with an armful of fans and dropped them in a heap. | 婆婆抱著一大把扇子上來，往地上一倒。
Yun right: One each. Choose well; you'll have it until autumn. | 一人一把。挑好了，要用到秋天。
Wen left: Paper, surely. One can write on paper. | 當然選紙扇，紙上能寫字。
Tao left: You can't fan soup with paper, it goes soggy! | 紙扇搧湯會濕的！
Wen left: Paper, with a poem on it. Tao has already spilt soup on the poem. | 紙扇，上面題了詩。阿桃已經把湯灑在詩上了。
Yun right: Improves it. | 詩變好了。
Tao left: Palm leaf! It fans the stove, the soup and me, and it never complains. | 蒲扇！能搧爐子，搧湯，搧我，從不抱怨。
Yun right: Like me at your age. Except the never complaining. | 像我年輕時。除了不抱怨那點。

day 19 question 3 reply 5 end 6 award 5 5
A: Fan Jin | 替他搧風
B: Give him a melon | 給他西瓜
narrator hide: A sedan chair stopped in the street. Jin climbed out of it in three stages, sweating. | 轎子停在街上，金老闆分三次爬出來，滿頭大汗。
Jin right: Forty restaurants, and not one of them has a roof like this. What's it cost? | 我四十家酒樓，沒一家有這樣的屋頂。多少錢？
Tao left: It's not for sale. But you can sit on it. | 不賣。但你可以坐。
narrator dim: All four of them fanned Jin at once. His silk sleeves billowed like sails. | 四個人一起替他搧風，他的絲袖像帆一樣鼓起來。
Jin right: I could get used to this. Do you have a job opening for me as a guest? | 這我可以習慣。你們缺不缺一位長期客人？
Jin right: Mm! I'll buy it. The melon, the roof, the lot. | 嗯！我買了。西瓜、屋頂，全買。
Yun left: You can have the seeds. | 瓜子給你。

day 20 question 4 reply 6 end 7 award 3 5
A: Wen's wide hat | 文硯的大帽
B: Dun's helmet | 大墩的頭盔
narrator hide: It had been a hot day, and the tiles were still giving it back. | 白天很熱，瓦片到現在還在往外冒熱氣。
Tao left: We need hats. Even at sunset, the roof is cooking us! | 得戴帽子。太陽下山了，屋頂還在煮我們！
Wen right: I have a scholar's hat. It is wide enough to shade a small family. | 我有頂書生帽，寬得能給一家人遮陰。
Dun left: I have my caravan helmet. | 我有商隊的頭盔。
Tao left: Under Wen's hat! Wen, everybody, and the cat. Squeeze in. | 都到文硯帽子底下！文硯、大家、還有貓，擠一擠。
Wen right: This is not what the hat was for. It is, however, what it is for now. | 這帽子本來不是做這個用的。不過現在是了。
narrator dim: Dun's helmet went on Tao. Only her nose came out the bottom. | 大墩的頭盔扣在阿桃頭上，只露出一個鼻子。
Tao left: It's dark in here, and it smells of the desert. I love it. | 裡面好黑，有沙漠的味道。我喜歡。

day 21 question 3 reply 5 end 6 award 5 3
A: Share the fish | 分牠魚
B: Guard the fish | 看好魚
narrator hide: A pigeon landed on the roof and walked up to the fish basket. | 一隻鴿子落在屋頂，走向魚籃子。
Cat left: A pigeon. On my roof. Looking at my fish. | 一隻鴿子。在我屋頂上。盯著我的魚。
Tao right: Pigeons don't eat fish. It just wants company. | 鴿子不吃魚。牠只是想找個伴。
Cat left: Very well. One small fish, and I'll watch it fail to eat it. | 好吧。給一條小的，我看著牠吃不下。
narrator dim: The pigeon looked at the fish, then at the cat, and politely pecked a crumb instead. | 鴿子看看魚，看看貓，客氣地啄了一粒飯。
narrator dim: The cat lay across the basket. The pigeon sat beside the cat. By dark, both were asleep. | 貓趴在籃上，鴿子靠著貓。天黑時，兩個都睡了。
Tao right: Well, the fish are safe. From everybody. | 嗯，魚很安全。誰也別想碰。

day 22 question 4 reply 6 end 8 award 3 5
A: A poem about heat | 寫熱的詩
B: A poem about cool | 寫涼的詩
Wen right: I shall write a poem for the season. Tao, give me a word. | 我要替這季節寫首詩。阿桃，給我一個字。
Tao left: Lunch, obviously. | 當然是午飯。
Wen right: A word about summer. | 跟夏天有關的字。
Tao left: Summer lunch. | 夏天的午飯。
Wen right: "The tiles are warm, the ink runs thin, the cicada takes my rhyme." | 「瓦暖墨乾，蟬奪我韻。」
Yun left: Short. I like it. Most of yours are longer than the summer. | 短，我喜歡。你寫的大多比夏天還長。
Wen right: "The well is deep, the melon cold..." Tao, you have eaten the melon in my poem. | 「井深瓜涼……」阿桃，你把我詩裡的瓜吃了。
Tao left: It was a very good poem. | 那是首很好吃的詩。
Wen right: I suppose that is one sort of review. | 這……也算一種評語。

day 23 question 3 reply 5 end 7 award 5 3
A: Wake Dun | 叫醒大墩
B: Let him sleep | 讓他睡
narrator hide: Dun fell asleep on the roof. His snoring rolled down the street like a cart. | 大墩在屋頂睡著了。鼾聲像一輛車，滾下整條街。
Wen left: The bats have left. The neighbours are closing their shutters. | 蝙蝠跑了。鄰居在關窗。
Tao right: But he looks so peaceful. | 可他睡得好香啊。
Tao right: Dun! Dun. The neighbours think it's thunder. | 大墩！大墩。鄰居以為在打雷。
Dun left: Is it going to rain? | 要下雨了？
narrator dim: Tao covered him with a sheet and tucked a bun near his hand, in case. | 阿桃替他蓋上被單，手邊再放個包子，以防萬一。
Yun left: Let him. Thunder keeps the thieves off. | 讓他睡。打雷能防賊。
narrator dim: No thief came near the Hearth that night. Nor did anybody else. | 那晚，沒有賊靠近老灶房。也沒有別人。

day 24 question 4 reply 5 end 7 award 3 5
A: Add more ice | 多加冰
B: Add more sugar | 多加糖
narrator hide: Tao carried up a jug of sour plum drink, with the ice tinkling. | 阿桃端著一壺酸梅湯上來，冰塊叮噹響。
Tao left: Sour plum, the colour of sunset. Who's thirsty? | 酸梅湯，夕陽的顏色。誰渴了？
Wen right: It is rather sour. I have made a face I cannot undo. | 好酸。我的臉皺起來，回不去了。
Dun right: More, please. | 再來一碗。
Tao left: More ice! Now it rattles like a tambourine. | 多加冰！現在搖起來像鈴鼓。
Tao left: More sugar! Wen, try your face now. | 多加糖！文硯，臉鬆開試試。
Wen right: It is undone. It is smiling, in fact. | 鬆開了。事實上，還在笑。
Yun right: He smiled at a drink. He never smiled at my porridge. | 他對著一碗湯笑。對我的粥從沒笑過。

day 25 question 3 reply 5 end 7 award 5 3
A: Let him keep it | 送給他
B: Trade for a bun | 換個包子
narrator hide: Somebody small appeared on the roof without using the ladder. | 一個小孩上了屋頂，沒走梯子。
Flea right: I found your ladle. It was in your kitchen. Lying about. Dangerously. | 我找到你們的勺子了。就擺在廚房裡，很危險。
Tao left: Flea! You came all this way to bring it back? | 小跳蚤！你大老遠送回來？
Tao left: Keep it. Every cook needs a first ladle. | 留著吧。每個廚子都該有第一把勺子。
Flea right: I'll keep it safe. From myself, mostly. | 我會好好保管。主要是防我自己。
Tao left: I'll trade you. A bun for a ladle, and one for the road. | 跟你換。一個包子換勺子，再給一個路上吃。
Flea right: Deal. I'll bring it back again next week, in case. | 成交。下星期我再送回來一次，以防萬一。
Wen right: Please count the spoons. | 請數一下湯匙。

day 26 question 4 reply 6 end 7 award 3 5
A: Paint a melon | 畫個西瓜
B: Paint a bun | 畫個包子
narrator hide: Wan from Dawn came up with a parasol, and Zao came after her, yawning. | 晨光鎮的晚姨撐著傘上來，早伯打著哈欠跟在後面。
Wan right: A new parasol for Granny. I paint by day. He bakes by night. We meet at supper. | 給婆婆的新陽傘。我白天畫，他夜裡蒸，晚飯見。
Zao left: It's morning for me. Good morning, everybody. | 對我來說是早上。大家早。
Wan right: What shall I paint on it? | 畫什麼好呢？
Wan right: A melon, one slice missing. Whoever's under it will feel cool. | 一個西瓜，缺一片。誰在傘下都會覺得涼。
Yun left: The slice is missing because Tao ate it. Paint her in. | 缺的那片是阿桃吃的。把她也畫上去。
Zao left: A bun! I'll hold it up for you to copy. And then I'll have lunch. | 畫包子！我舉著給你照著畫。畫完我就吃午飯。
Wan right: His first lunch in years. And it's a model. | 他好幾年頭一回吃午飯，吃的還是模特兒。

day 27 question 3 reply 5 end 6 award 5 3
A: It's like a bun | 像個包子
B: It's like a plate | 像個盤子
narrator hide: The moon came up enormous, low over the rooftops, and yellow. | 月亮升起來，又大又黃，低低地掛在屋簷上。
Tao left: It looks like something good to eat. | 它看起來很好吃。
Wen right: Everything looks like something good to eat, to you. | 在你眼裡，什麼都很好吃。
Tao left: Like a bun, just out of the steamer. With the dent on top. | 像剛出籠的包子，頂上還有個摺。
Wen right: That is a crater. Probably. | 那是坑。大概吧。
Dun left: A plate. A big clean plate. | 盤子。一個洗乾淨的大盤子。
Yun right: Then someone's finished their dinner. Good. | 那就是有人把飯吃光了。很好。

day 28 question 4 reply 6 end 7 award 3 5
A: Drink water | 多喝水
B: Stop working | 少幹活
narrator hide: Doctor Ma came up the ladder, with a bag in one hand and a fan in the other. | 麻大夫爬上梯子，一手提藥箱，一手搖扇子。
Ma right: I was passing. Summer is when cooks forget themselves, so I look in on them. | 路過。夏天，廚子最容易忘了自己，我來看看。
Tao left: I never forget myself. I'm always here. | 我從不忘記自己，我一直都在。
Ma right: Choose one. Doctor's orders. | 挑一樣。醫囑。
Ma right: Water. A bowl every hour. Dun, see to it. | 喝水。一個時辰一碗。大墩，你盯著。
Dun left: I'll carry the well up. | 我把井搬上來。
Tao left: Stop working? And do what? | 不幹活？那做什麼？
Ma right: Sit on a roof, in the evening, with your family. You're doing it now. | 傍晚坐在屋頂上，和家人一起。你現在就在做。

day 29 question 3 reply 6 end 7 award 5 3
A: Cover the tiles | 蓋好瓦片
B: Put out the pots | 擺出鍋碗
narrator hide: Low clouds came in from the south, and the air smelled of wet dust. | 南邊飄來低低的雲，空氣裡有濕泥的味道。
Yun left: The plum rains. They'll be here by morning and stay a month. | 梅雨要來了。明早就到，一待一個月。
Wen right: A month! My books will grow mushrooms. | 一個月！我的書要長蘑菇了。
narrator dim: Dun pulled the old oiled cloth over the roof, and Wen's books went under it first. | 大墩把舊油布拉開，先蓋住了文硯的書。
Wen right: You saved the ledgers. I owe you. In numbers. | 你救了帳本。我欠你的，記在數字裡。
Dun left: Flatbread. | 燒餅。
Tao left: Pots out! Rain water for tea, rain water for soup. The sky's cooking too! | 鍋碗擺出來！雨水泡茶，雨水煮湯。老天也在做飯！
Cat left: The sky can wash its own dishes. | 老天的碗，叫它自己洗。

day 30 question 4 reply 6 end 7 award 3 5
A: Make a wish | 許個願
B: Eat something | 吃點東西
narrator hide: On the last night of May, the whole street smelt of someone else's supper. | 五月最後一晚，整條街飄著別人家的晚飯香。
Tao left: Smell that? Fried eggplant, three doors down. I've been dreaming about it all week. | 聞到沒？隔三家在炸茄子。我想了一整個星期。
Wen right: It's the last night of spring, by the old calendar. We should mark it. | 按老曆，今晚是春天最後一夜。該有個儀式。
Dun left: How? | 怎麼做？
Tao left: I wish for a long hot summer, and lots of guests, and that eggplant. | 我許願：長長的熱夏天，很多客人，還有那盤茄子。
narrator dim: Three doors down, somebody leaned out of a window and waved a plate. | 隔三家，有人從窗口探出身來，揮了揮一個盤子。
Tao left: Eggplant! They're sharing! I'll fetch bowls! | 炸茄子！他們要分我們！我去拿碗！
Yun right: Take them some of ours. That's how a street works. | 把我們的也帶點過去。街坊就是這樣。
