# Qiao's story: the puppet player whose troupe sailed without her.
hero 0

stage 0
backdrop 6
narrator hide: At dawn Tao and Dun went out past the pagoda to pick wild chives. | 天剛亮，阿桃和大墩到塔下採野韭菜。
Tao left: Dun, look. Someone's asleep on a wooden box. | 大墩你看，有人睡在木箱子上。
Dun right: A girl. And the box is painted with dragons. | 是個姑娘。箱子上還畫著龍。
Qiao right alone: Mm... five more minutes, Master... the gongs can wait... | 嗯……師父再五分鐘……鑼晚點再敲……
Tao left: Good morning! The gongs have gone, I'm afraid. So has everyone. | 早安！鑼已經走了，人也都走了。
Qiao right: Gone? The cart, the stage, the whole troupe? | 走了？車子、戲台、整個戲班？
Dun left: Wheel tracks down to the river. And a boat's wake. | 車轍一路到河邊，還有船開走的水痕。
Qiao right: They sailed at first light. They count heads. They must have counted the box. | 天亮就開船了。他們會點人頭，準是把箱子當成我。
narrator dim: Qiao opened the box: a dozen leather puppets, bright as coloured glass. | 巧兒打開箱子：十幾個皮影，亮得像彩色琉璃。
Qiao right: At least they left me the princess, the monkey king and the general. | 還好公主、猴王和將軍都還在。
Tao left: Then you're not alone. You have a whole cast! | 那你不算落單，你有一整台戲呢！
Qiao right: A cast with no supper. I haven't eaten since last night's show. | 一台沒飯吃的戲。昨晚演完到現在都沒吃。
Dun left: We run an inn. It has a stove. | 我們開客棧的。有灶。
Tao left: And a roof to sit on. Come on, the Hearth is just over the hill. | 還有屋頂可以坐。走吧，老灶房就在山那頭。
backdrop 1
narrator hide: At the Hearth, Qiao ate three bowls of porridge and looked at the door after each. | 到了老灶房，巧兒喝了三碗粥，每碗喝完就望門口。
Qiao right: The troupe plays Canal in three days, then the towns upriver. | 戲班三天後在運河坊演，然後一路往上游。
Tao left: A boat could catch them. Or... you could put on a show here first. | 搭船追得上。不然……你先在這裡演一場？
Qiao right: Here? A show needs a screen, a lamp and somebody to laugh. | 這裡？演戲要有幕、有燈，還要有人笑。
Dun left: We have bed sheets. And a lamp. I laugh quite loudly. | 床單有，燈也有。我笑得很大聲。
Qiao right: Then you say, Tao. Do I chase them, or raise the curtain here? | 阿桃，你說呢？我去追戲班，還是在這兒開鑼？
A: Chase the troupe | 去追戲班
B: Play here | 在這兒開演

reply A
Tao left: Chase them. Canal is three days by road, and two by the ferry. | 追！走路到運河坊要三天，搭渡船兩天。
Qiao right: Two days. If I'm on that boat, I'm there before the first gong. | 兩天。只要上了船，我能趕在頭一聲鑼前到。
Wen left: Forgive me, but the ferry sails at noon, and it is now a quarter to. | 恕我直言，渡船午時開，現在只差一刻。
Qiao right: A quarter! I've packed a whole stage in less. | 一刻鐘！我收整座戲台都用不了那麼久。
narrator dim: She packed the puppets in the time Tao took to wrap six buns. | 阿桃包好六個包子的工夫，她已經收好了皮影。
Tao left: Buns for the road. Two for you, one each for the princess and the general. | 路上吃的包子。你兩個，公主和將軍各一個。
Qiao right: And the monkey king? | 那猴王呢？
Tao left: He steals. Everybody knows that. He'll take yours. | 他會偷啊，誰都知道。他會偷你的。
Dun left: I'll carry the box. To the boat. Then further, if you like. | 箱子我扛，扛到船上。你要的話，扛更遠。
Qiao right: Then come, both of you. A troupe needs somebody to carry things. | 那你們一起來。戲班總要有人扛東西。
narrator hide: So Tao, Dun and a box of painted people ran down to the ferry. | 於是阿桃、大墩和一箱彩繪小人，一路跑向渡口。
reply B
Tao left: Here! Tonight, on the roof, after supper. I'll cook something loud. | 就在這兒！今晚飯後在屋頂上。我做道熱鬧的菜。
Qiao right: You can't cook a loud dish. | 菜哪有熱鬧的。
Tao left: Crackling rice. You pour the soup on and it cheers. | 鍋巴。湯一澆下去，它就歡呼。
Qiao right: Then we have a drum. Dun, bring the sheets. The white ones. | 那鑼鼓有了。大墩，拿床單來，要白的。
Dun left: All our sheets are white. They were, once. | 我們的床單都是白的。以前是。
Wen left: I shall write the playbill. How many acts? I must know how many acts. | 海報我來寫。幾幕？我得知道有幾幕。
Qiao right: As many as the audience stays for. | 觀眾坐多久，就演幾幕。
Wen left: That is not a number. That is a prayer. | 那不是數目，那是祈禱。
Cat left: The roof is mine. I take a seat in the front row, and a fish. | 屋頂是我的。我要坐第一排，再來一條魚。
narrator hide: By evening a sheet hung between two poles, glowing like a paper moon. | 到了傍晚，兩根竿子間掛起床單，亮得像紙月亮。

stage 1
backdrop 8
narrator hide: The ferry sailed at noon with one girl, two cooks and a box of puppets on deck. | 正午開船，甲板上一個姑娘、兩個廚子、一箱皮影。
Yu right: A troupe? Went down at dawn in a red boat. Drums going the whole way. | 戲班？天亮坐紅船走的，一路敲鑼打鼓。
Qiao left: That's them. Master plays the drum when he's worried. | 就是他們。師父一擔心就打鼓。
Yu right: Then he was very worried. The fish left the river. | 那他真的很擔心，魚都跑光了。
Tao left: Captain, could your boat go a little faster? | 船長，船能再快一點嗎？
Yu right: It could, if somebody rowed. The wind has gone to lunch. | 有人划就能。風吃午飯去了。
Dun left: I'll row. | 我來划。
narrator dim: Dun rowed. The ferry went faster than it had gone in twenty years. | 大墩一划，渡船跑得比二十年來都快。
Yu right: Steady! I want to reach Canal, not the sea. | 慢點！我要到運河坊，不是出海。
backdrop 9
narrator hide: At Canal the white houses leaned over the water. A playbill was pasted on every one. | 運河坊白牆臨水，每面牆上都貼著戲單。
Qiao right: "The Monkey King and the Princess. Tonight only." Tonight! | 「猴王與公主，只演今晚。」今晚！
Tao left: But you have the Monkey King and the princess. In your box. | 可是猴王和公主都在你的箱子裡啊。
Qiao right: So they have nothing to play with. They'll be out front, selling tea. | 所以他們沒東西演。八成在台前賣茶。
narrator dim: Out front, a thin man was beating a drum and sweeping a stage nobody stood on. | 台前有個瘦子在打鼓，一邊掃著空蕩蕩的台子。
Qiao right: Master's still drumming. And the others have gone on to the next town. | 師父還在打鼓。其他人已經去下一站了。
Dun left: Their boat is at the bridge. It's leaving. | 他們的船在橋邊，要開了。
Tao left: And the town is waiting for a show. Look, the tea's already poured. | 鎮上的人在等戲。你看，茶都倒好了。
Qiao right: If I run for the boat, the town gets nothing. If I stay, the boat goes. | 我去追船，鎮上就沒戲看；我留下，船就走了。
Tao left: Qiao. The boat, or the town? | 巧兒，追船，還是留給鎮上？
A: Run for the boat | 追那條船
B: Play for the town | 為鎮上演
reply A
Qiao right: The boat. A town can wait a day. A troupe is family. | 追船。鎮上能等一天，戲班是一家人。
narrator hide: They ran along the canal with the box between them, shouting. | 他們抬著箱子，沿著運河一路跑一路喊。
Tao left: Wait! You've forgotten somebody! Quite a small somebody! | 等等！你們忘了一個人！一個挺小的人！
Qiao right: I'm not small. I'm the only one who fits behind the screen. | 我才不小。只有我塞得進幕後。
Dun left: Hold the box. | 箱子拿好。
narrator dim: Dun took one long step onto the red boat's stern, and it tipped. | 大墩一大步跨上紅船船尾，船翹了起來。
Dun left: Sorry. | 對不起。
narrator dim: The whole troupe slid to the stern, and found Qiao on top of them. | 整個戲班滑到船尾，巧兒壓在大家身上。
Qiao right: Good evening, everybody. You counted the box. | 大家晚安。你們點到的是箱子。
narrator hide: Nobody scolded anybody. They were far too busy crying. | 沒人罵誰，大家都忙著哭。
Qiao right: Master is still on the bank, drumming. | 師父還在岸上打鼓呢。
Tao left: Then we turn round for him. Then everybody comes to lunch. | 那就掉頭接他，然後大家來吃午飯。
Qiao right: All fourteen of us? | 我們十四個人？
Tao left: Fourteen is just a busy Tuesday. | 十四個人，不過是忙一點的星期二。
Dun left: Fifteen with the box. | 加上箱子十五個。
narrator hide: The red boat turned round, and the drum on the bank stopped at last. | 紅船掉了頭，岸上的鼓聲終於停了。
reply B
Qiao right: The town. A troupe that leaves a full house isn't a troupe. | 留給鎮上。丟下滿場觀眾的，不算戲班。
Tao left: But you're one girl. A show needs hands for every puppet. | 可是你只有一個人，每個皮影都要一雙手。
Qiao right: I have two. You have two. Dun has two very big ones. | 我有兩隻，你有兩隻，大墩有兩隻很大的。
Dun left: I'll be the general. He's big. | 我演將軍。他個子大。
Qiao right: You'll be the mountain. The general stands on it. | 你演山，將軍站在上面。
narrator dim: Master stopped drumming when he saw the box, and dropped both sticks. | 師父看見箱子，鼓聲停了，兩根鼓棒都掉了。
Qiao right: Master, don't cry yet. Drum. We're on. | 師父先別哭，打鼓，我們要上場了。
backdrop 3
narrator hide: That night a girl, a cook, a waiter and an old drummer played for all of Canal. | 那晚姑娘、廚子、跑堂和老鼓手，演給全運河坊看。
Tao left: Which one am I? I forgot which one I am! | 我演哪個？我忘了我是哪個！
Qiao right: The princess. Just keep her away from the monkey! | 公主。別讓她靠近猴子就好！
narrator dim: The princess fell in love with the monkey, and Canal laughed till the lamps shook. | 公主愛上了猴子，全運河坊笑得燈都在晃。
Qiao right: That is not how the story goes. | 故事根本不是這樣。
Tao left: It is now. Listen to them! | 現在就是了。你聽他們！
narrator dim: After the show the Master said: hold a town alone, and you can hold a troupe. | 散場後師父說：撐得住一個鎮，就撐得起一個戲班。
Qiao right: Alone? Me, with my own troupe? | 一個人？我，自己的戲班？
narrator hide: She looked at Tao and Dun, who were still bowing to nobody in particular. | 她看著阿桃和大墩，他們還在朝著空處鞠躬。

stage 2
backdrop 3
narrator hide: The sheet glowed on the rooftop. Twenty guests sat on the tiles with their bowls. | 屋頂上床單亮著，二十個客人端著碗坐在瓦上。
Qiao right alone: Once upon a time, a princess went out for salt... | 從前從前，有個公主出門買鹽……
Yun left: Hmph. I know how that one ends. | 哼，這個故事我知道結局。
Qiao right: ...and was chased by a general who wanted her soup recipe! | ……一個將軍追著她，要她的湯譜！
narrator dim: The general's shadow leapt across the sheet. Dun's drum boomed. Somebody dropped a bun. | 將軍的影子躍過床單，鼓聲咚咚，有人掉了包子。
Wen left: Forgive me: the general is eight feet tall on the sheet, and his sword is a ladle. | 恕我直言：布上的將軍八尺高，劍是一把湯勺。
Qiao right: Everything's bigger in shadow. Even ladles. | 影子裡什麼都大。湯勺也是。
Cat left: The monkey is too thin. I could play him better. | 這猴子太瘦了。我演得比他好。
narrator dim: The cat walked behind the sheet, and the audience saw a lion. They cheered. | 貓走到床單後面，觀眾看到一頭獅子，全場歡呼。
Tao left: Qiao! They want another act! And another bowl! | 巧兒！他們要再一幕！再一碗！
Qiao right: I only know three acts. The fourth belongs to the troupe. | 我只會三幕。第四幕是戲班的。
Yun left: Then make one up, girl. I did, for forty years of soups. | 那就編一幕，丫頭。我的湯編了四十年。
narrator hide: Below, more people were climbing the ladder. Far off, a drum answered theirs. | 樓下又有人爬上梯子。遠處有鼓聲回應他們。
Qiao right: That's Master's drum. They're coming back. Do I keep going, or bow and wait? | 是師父的鼓，他們回來了。我接著演，還是謝幕？
A: Keep playing | 繼續演
B: Take a bow | 先謝幕
reply A
Qiao right: Keep going. Dun, drum louder. Tao, the soup. | 繼續演。大墩，鼓敲大聲點。阿桃，上湯。
narrator dim: The soup hit the crackling rice, and the crackling rice cheered on cue. | 湯一澆上鍋巴，鍋巴準時歡呼。
Qiao right alone: Act four! The princess opens an inn, and the general washes up. | 第四幕！公主開了客棧，將軍去洗碗。
Dun left: That's me. I wash up. | 那是我。我洗碗。
Wen left: It is not in the playbill. I shall have to write a second playbill. | 海報上沒有。我得再寫一張。
narrator hide: The drum came nearer, and found a rooftop already too full to climb onto. | 鼓聲近了，卻發現屋頂已經擠得上不去。
Yun left: Stand in the street, then. It's a fine night for it. | 那就站在街上看吧，今晚天氣好。
Qiao right: Master's in the street. Laughing. He never laughs at a show. | 師父在街上，他在笑。他看戲從來不笑的。
Tao left: Nobody can hold out against my crackling rice. | 誰也擋不住我的鍋巴。
Qiao right: Act five, then. I'll make it up as we go. | 那就第五幕。邊演邊編。
narrator hide: The sheet glowed until the moon went down, and no one went home. | 床單一直亮到月落，沒有人回家。
reply B
Qiao right: I'll bow. A show should end while they still want more. | 我謝幕。要趁大家還想看的時候收場。
narrator dim: Qiao came out from behind the sheet with all twelve puppets in her arms. | 巧兒抱著十二個皮影，從床單後走了出來。
Qiao right: Thank you. That's all the princess knows. | 謝謝大家。公主只會這些了。
Tao left: It was perfect. Except nobody got to the soup. | 完美極了。只是還沒人喝到湯。
Dun left: I ate the soup. For the general. | 湯我喝了，替將軍喝的。
narrator hide: The drum came up the street, and stopped at the Hearth's door. | 鼓聲沿街而來，停在老灶房門口。
narrator dim: The Master came in, hat in hand, and counted Qiao twice to be sure. | 師父拿著帽子進門，把巧兒點了兩遍才放心。
Qiao left: Only the first three acts, Master. You know the rest. | 只有前三幕，師父。後面的您會。
Yu right: I ferried them back. He says your three beat his four. | 我把他們載回來的。他說你的三幕勝過他的四幕。
Yun right: Come in, the lot of you. Nobody talks business before soup. | 都進來吧。喝湯之前，不談正事。
Tao left: There's more crackling rice. It's only just stopped cheering. | 鍋巴還有，剛剛才歡呼完。
Qiao right: Master, may I play the last act tomorrow? Here? Before we go? | 師父，明天能在這兒演最後一幕嗎？走之前？
narrator hide: The old drummer looked up at the sheet on the roof, and nodded. | 老鼓手抬頭看看屋頂的床單，點了點頭。

stage 3
backdrop 1
narrator hide: The troupe came to the Hearth for lunch, all fourteen of them and a drum. | 戲班十四個人帶著一面鼓，來老灶房吃午飯。
narrator dim: The Master said sorry nine times: he had counted heads, and every puppet has one. | 師父道歉九次：他點人頭，可每個皮影都有頭。
Qiao left: Twelve heads, Master. I have only one. | 十二個頭，師父。我只有一個。
narrator dim: He swore that from now on he would count feet. | 他發誓以後改數腳。
Tao left: Sit down, everybody. There's braised pork, and it has been waiting. | 大家坐。紅燒肉等很久了。
narrator dim: Fourteen players ate like a town after a festival. Tao cooked, and cooked again. | 十四個戲子吃得像過完節的一整鎮。阿桃做了又做。
Wen left: I have taken the liberty of writing out a list of everybody's names. | 我冒昧把各位的名字都抄了一份。
Yun right: What for? They can count. Badly. | 做什麼？他們會數，只是數錯。
Wen left: So that you can call the roll before sailing. Twice. | 開船前好點名，點兩次。
Qiao left: And I'll answer twice. Once for me, once for the box. | 我也答兩次。一次替我，一次替箱子。
backdrop 3
narrator hide: After dark they played on the roof, Dun on the drum and the Master out front at last. | 天黑後在屋頂開演，大墩打鼓，師父總算坐台下。
Dun left: The Master's never seen it from the front. He's crying. | 師父從沒在台前看過。他在哭。
Yun right: Let him. I cried at my first bowl of my own soup. | 讓他哭吧。我第一次喝自己的湯也哭了。
narrator dim: When the show was over the troupe bowed, and so did the puppets, and so did Dun. | 戲演完了，戲班鞠躬，皮影鞠躬，大墩也鞠躬。
Qiao right: We sail tomorrow. But every spring, we play here first. | 我們明天開船。不過每年春天，先到這裡演。
Tao left: Then every spring, I'll cook first. | 那每年春天，我先開伙。
narrator hide: The box went home with Qiao. It was counted, properly, as a box. | 箱子跟巧兒回去了。這回好好地被點成一個箱子。

stage 4
backdrop 9
narrator hide: The next morning Canal asked for another show, and the Master had gone on with the boat. | 第二天早上，運河坊又要看戲，師父已經跟船走了。
Qiao right: He left me a letter. "Keep the box. Keep the town. Start your own." | 他留了信：「箱子留著，鎮留著，自己開班吧。」
Tao left: Your own troupe! What's it called? | 你自己的戲班！叫什麼名字？
Qiao right: A troupe needs players first. I have one. Me. | 戲班要先有人。我有一個，就是我。
Dun left: Two. I'm the mountain. | 兩個。我是山。
Tao left: Three! I'm the princess who marries the monkey. | 三個！我是嫁給猴子的公主。
backdrop 1
narrator hide: Back at the Hearth, Qiao auditioned everybody who came in for lunch. | 回到老灶房，巧兒給每個來吃午飯的人試鏡。
Wen left: I can read any part, but I cannot hold a puppet and be calm at the same time. | 什麼角色我都能念，但拿著皮影我就靜不下來。
Qiao right: Then you read the story from the side. You'll be the voice. | 那你在旁邊念故事，你當說書的。
Wen left: The voice. Yes. A voice needs no hands. | 說書的。好，說書不用手。
Cat left: I will play the king. Leave out the monkey. | 我演王。猴子就免了。
Qiao right: The Monkey King is a monkey, Cat. It's in the name. | 貓掌櫃，猴王就是猴子，名字裡就有。
Cat left: Then change the name. | 那就改名字。
narrator dim: So the Cat King was born, and he never once left the stage when told to. | 於是貓王誕生了，叫他下台，他一次也沒下過。
Yun right: What's it called, then, this troupe of yours? | 那你這戲班叫什麼？
Qiao right: The Hearth Players. We rehearse at lunch, and everybody eats. | 灶房戲班。午飯時排練，人人有飯吃。
Tao left: That's the best rule a troupe ever had. | 這是天下戲班最好的規矩。
Dun left: I'll make a new box. With room for the cat. | 我做個新箱子，留貓的位置。
narrator hide: That autumn the Hearth Players played up and down the river, and came home for supper. | 那年秋天，灶房戲班沿河演出，每晚回家吃飯。

stage 5
backdrop 4
narrator hide: Word went up the street: a shadow show at the Hearth, every night, with soup. | 消息傳遍整條街：老灶房每晚有皮影戲，還有湯。
Tao left: Qiao, there's a queue. It goes round the corner. It has a dog in it. | 巧兒，外面排隊了，排過街角了，還有條狗。
Qiao right: A dog? Is it buying a seat or a bowl? | 狗？牠買座位還是買湯？
Dun left: Both. It was very clear. | 都買。牠說得很清楚。
backdrop 3
narrator hide: The roof held forty. The street held the rest, looking up at the glowing sheet. | 屋頂坐得下四十人，其餘的站在街上仰頭看。
Wen left: Forty on the roof. I worry for the beams, and I have written to them about it. | 屋頂上四十個。我擔心橫樑，已經寫信跟它們談過。
Yun right: They're my beams. They've held worse than a play. They held your grandmother's wedding. | 我的橫樑比戲重的都撐過，你奶奶的喜酒也撐過。
Wen left: My grandmother never came here. | 我奶奶沒來過這裡。
Yun right: Then it was somebody else's. The beams don't remember either. | 那就是別人的。橫樑也記不得了。
narrator dim: Qiao played princess, general and monkey at once, with Tao's soup in the interval. | 巧兒一人演公主、將軍和猴子，中場有阿桃的湯。
Qiao right alone: And the princess came home, and found the inn full of everyone she loved. | 公主回到家，發現客棧裡滿是她愛的人。
narrator hide: The rooftop went quiet. Then the street cheered, and the dog did too. | 屋頂靜了一下，然後整條街歡呼，狗也叫了。
Tao left: Stay, Qiao. Play here every night. The roof's yours after supper. | 留下來吧，巧兒。每晚在這兒演，晚飯後屋頂歸你。
Qiao right: And the troupe? | 那戲班呢？
Yun right: They've gone on upriver. They'll be back for a full house. Troupes always are. | 他們往上游去了。有滿堂彩，戲班總會回來的。
Qiao right: Then I'll keep a seat for Master. Front row, next to the dog. | 那我給師父留個位子，第一排，狗旁邊。
Dun left: I'll carry it up. | 椅子我搬上去。
narrator hide: From then on, the Hearth's lamps stayed lit late, and the sheet on the roof never came down. | 從此老灶房燈亮到很晚，屋頂床單再沒拿下來。

stage 6
backdrop 3
narrator hide: The next evening the whole troupe sat on the Hearth's roof, as an audience for once. | 隔天傍晚，整個戲班坐在屋頂，難得當回觀眾。
Yu left: Forty years I've ferried players, and never sat in front. The tiles are hard. | 我載戲班四十年，從沒坐過台前。瓦片好硬。
Yun right: Sit on a bun. It's what the buns are for. | 坐在包子上。包子就是拿來坐的。
Tao left: It is not what the buns are for! | 包子才不是拿來坐的！
narrator dim: Qiao lit the lamp behind the sheet. Her last act, before the troupe took her home. | 巧兒點亮床單後的燈。這是她回戲班前的最後一幕。
Qiao right alone: The last act. The princess leaves the inn that found her. | 最後一幕。公主要離開收留她的客棧。
narrator dim: The princess hugged a cook, a waiter, a bookkeeper and a very patient cat. | 公主抱了廚子、跑堂、帳房，和一隻很有耐心的貓。
Cat left: I am not patient. I am being generous. | 我不是有耐心，我是大方。
Qiao right alone: And she promised to come back whenever the soup was on. | 她答應，只要湯在爐上，她就回來。
Wen left: The soup is always on. That is, logically, a promise to come back always. | 湯一直在爐上。照道理說，就是答應永遠回來。
Qiao right: I know. I read the playbill. | 我知道，我看過海報。
narrator hide: Then, for the curtain call, the troupe stood up and bowed to the Hearth. | 謝幕時，整個戲班站起來，向老灶房鞠躬。
narrator dim: The Master climbed onto the roof, and told Qiao she would have the lead from now on. | 師父爬上屋頂，告訴巧兒以後主角歸她。
Qiao right: Truly? The princess? | 真的？演公主？
Yu left: And the general and the monkey, he says. They're short of hands. | 他說還有將軍和猴子，他們人手不夠。
backdrop 8
narrator hide: At dawn the red boat waited at the ferry, drums quiet, everyone counted twice. | 天亮時紅船在渡口等著，鼓不響了，人點了兩次。
Tao left: I packed you buns. One for each puppet. The monkey gets two so he doesn't steal. | 包子每個皮影一個。猴子給兩個，免得他偷。
Qiao right: I'll write. Every town, a letter. | 我會寫信。每到一鎮，寫一封。
Dun left: Come back by spring. | 春天回來。
Qiao right: Spring, then. Keep the sheet up. | 那就春天。床單別拆。
narrator hide: The boat went down the river, and for a long way they heard her laughing behind the drums. | 船順流而下，隔了好遠，還聽得見鼓聲後她的笑聲。
