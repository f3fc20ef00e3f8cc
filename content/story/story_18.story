# Pine: an old friend of Granny's who has kept a fire alight for fifty years, and the wine that it brews.
story 18

chapter 0
backdrop 6
narrator hide: Over the next hill the road went into the pines, and the pines began to sing. | 翻過下一座山，路鑽進松林，松林唱起歌來。
Wen left: Is that... singing? Who is singing? Is it the ghost of a goose? | 那是……歌聲？誰在唱？是鵝的鬼魂嗎？
Dun right: Don't. | 別說。
Yun right: It's the wind in the needles. The inn is called Pine Wind. It sings all night. | 是風吹松針。那間店叫松風館，整夜都聽得到。
Tao left: There's a light! A big orange light, through the trees. | 有光！樹林裡有一大片橘光。
Yun: That's his fire. It hasn't gone out in fifty years. Neither has he. | 那是他的火，五十年沒熄過。他也一樣。
backdrop 26
narrator: Outside, an old man sat under a great jar, feeding its fire stick by stick. | 店門外，老人坐在大罈底下，一根根往火裡添柴。
Shi right: Yun, girl. You're late. | 雲丫頭。你遲了。
Yun left: I'm never late. Everyone else is early. | 我從不遲到。是別人都太早。
Tao right: "Girl"? Granny, he called you a girl! | 「丫頭」？婆婆，他叫你丫頭！
Shi right: She was a girl when she left. Fifty years, and not a letter. | 她走的時候是丫頭。五十年，一封信都沒有。
Yun left: I sent you a letter. | 我寫過信。
Shi: One. It said, "Bad knee. Don't visit." | 一封。上面寫「膝蓋疼，別來」。
Yun: And you didn't. So it worked. | 你就沒來。可見管用。
Wen left: Madam, how many old friends have you on this road? Should I open a ledger? | 老夫人，這路上您有幾位老友？在下要不要開本帳？
Yun right: Open two. | 開兩本。

chapter 1
backdrop 2
narrator: Shi's kitchen had one pot of broth, and more toppings than Tao could count. | 石老爹的廚房只有一鍋湯，澆頭卻多得阿桃數不完。
Shi right: Rice noodles, then broth. Then one from each pot: meat, beans, pickles. Or not. | 米粉，澆湯。每組挑一樣：肉、豆、酸菜。或不挑。
Wen left: One from each, or none... that is seventeen bowls. Or eighteen. Forgive me. | 每組挑一樣或不挑……是十七碗。或十八碗。恕罪。
Shi: Seventeen. The eighteenth is plain broth, and nobody orders plain broth. | 十七。第十八碗是清湯，沒人點清湯。
Tao left: I'll eat all seventeen! In order! | 十七碗我全要！按順序！
Shi: The pot holds what it holds. When the broth's gone, it's gone till morning. | 鍋就這麼大。湯沒了就沒了，等明早。
Tao: Then I'll eat fast. | 那我吃快點。
narrator dim: She managed six. Dun managed eleven, and apologised to the pot. | 她吃了六碗。大墩吃了十一碗，還向鍋道了歉。
Yun left: Your broth's too salty. It always was. | 你的湯太鹹。一向如此。
Shi: You can't taste it. | 你又嚐不出來。
Yun: I remember it. It was too salty in my memory, too. | 我記得。在我記憶裡也太鹹。
Tao right: Granny! He's an old friend! | 婆婆！人家是老朋友！
Shi right: Let her. She said that fifty years ago, and I've added salt ever since. | 由她。五十年前她就這麼說，我從此越放越鹹。
Wen left: Out of spite, sir? | 老丈是為了賭氣？
Shi: So that she'd come back and complain. | 好讓她回來罵我。
Yun left: ...Well. It's still too salty. | ……哼。還是太鹹。

chapter 2
backdrop 26
narrator: At dusk Shi pounded tea leaves with ginger, and fried them in a black pan. | 傍晚，石老爹把茶葉和薑搗碎，下黑鍋用油炒。
Shi right: Oil tea. Puffed rice on top, and peanuts, and a bit of green. Drink. | 油茶。上面撒炒米、花生、蔥花。喝。
Wen left: Most kind. Mm! Smoky, and bitter, and rather good. | 多謝。嗯！有煙味，有點苦，挺好喝。
narrator dim: Wen put his bowl down. Shi filled it again. | 文硯放下碗。石老爹又給他添滿。
Wen: Oh! Thank you. One must be polite. | 喔！謝謝。做客要有禮。
narrator dim: Wen put the bowl down. Shi filled it again. And again. And again. | 文硯放下碗。又添滿。再添滿。再添滿。
Tao right: Wen, that's your seventh. | 文硯，這是第七碗了。
Wen: I cannot refuse. He keeps filling it. It would be rude to leave it full. | 在下不能推辭。他一直添，剩著不喝太失禮。
Tao: Granny, you know something. You've got your knowing face on. | 婆婆，你知道什麼。你擺出「我知道」的臉了。
Yun right: I know lots of things. Nobody asked. | 我知道的事可多了。又沒人問。
Wen: Ninth bowl. I can hear the tea moving when I breathe. | 第九碗。在下一呼吸，就聽見茶在肚裡晃。
narrator dim: Dun reached over, took Wen's chopsticks, and laid them across the bowl. | 大墩伸手拿起文硯的筷子，橫擱在碗口上。
Shi right: Ah. Had enough, then? You only had to say. | 喔，喝夠了？早說嘛。
Dun left: Chopsticks across means stop. Caravan men know. | 筷子橫放，就是不要了。跑商隊的都知道。
Wen right: Dun, you watched me drink nine bowls! | 大墩，你看著我喝了九碗！
Dun: You looked happy. | 你看起來很開心。

chapter 3
backdrop 26
narrator: Under the great jar the fire burned low and red. Shi fed it another stick. | 大罈底下，火燒得又低又紅。石老爹又添了根柴。
Tao left: Shi, what's in the jar? | 石老爹，罈裡是什麼？
Shi right: Wine. It brews only while she's warm. Three days and nights; she mustn't go out. | 酒。火暖著才會釀。三天三夜，火不能熄。
Wen left: "She", sir? | 「她」，老丈？
Shi: The fire. Fifty years we've sat up together. She's better company than most. | 火。我倆一起守了五十年夜，她比多數人好相處。
Tao left: Fifty years of nights? When do you sleep? | 五十年的夜？那你什麼時候睡？
Shi: In the day, a bit. Between sticks. My knees don't like the nights any more. | 白天睡一點，添柴的空檔睡。膝蓋熬不住夜了。
Yun left: Your knees were never any good. | 你的膝蓋本來就不行。
Shi: Nor yours. "Bad knee. Don't visit." | 你的也是。「膝蓋疼，別來」。
Yun: Mine is a very good knee. It tells the weather. | 我的膝蓋好得很，還會報天氣。
Tao: Shi, this might be the last brew, mightn't it? If your knees... | 石老爹，這會不會是最後一罈？要是膝蓋……
Shi: Might be. | 也許。
narrator dim: Dun sat down by the fire, took a stick, and laid it on, very gently. | 大墩在火邊坐下，拿起一根柴，輕輕放上去。
Dun left: I'll feed it. | 我來添柴。
Shi: You? She's particular. Too much and she sulks. Too little and she's gone. | 你？她很挑的。添多了鬧脾氣，添少了就走。
Dun: Like a mule. I know mules. | 跟騾子一樣。我懂騾子。

chapter 4
backdrop 18
narrator: That night Shi went to bed before dark, for the first time in fifty years. | 那夜，石老爹五十年來頭一回天沒黑就上床。
Tao left: Dun, I'll keep you company. I'm not sleepy at all. | 大墩，我陪你。我一點都不睏。
Dun right: Good. | 好。
narrator dim: The pines sang. The fire ticked. Now and then Dun laid on a stick, never sooner. | 松林在唱，火在響。大墩隔一陣才添一根，從不早。
Tao: How do you know when? | 你怎麼知道什麼時候添？
Dun: She goes quiet. Then you feed her. | 她安靜下來，就該餵了。
Tao: Did you do this on the caravans? | 你押商隊時也這樣？
Dun: Every night. Ten years. Nobody talks, on watch. | 每晚，十年。守夜沒人說話。
Tao: Weren't you lonely? | 不寂寞嗎？
Dun: Had the fire. | 有火陪著。
Tao: I'd have talked to it. I'd have told it what I was cooking for lunch. | 換我就跟它聊天，告訴它午飯煮什麼。
Dun: I know. | 我知道。
narrator dim: She told the fire about lunch for a while, and fell asleep on the woodpile. | 她跟火聊了一刻鐘午飯，就枕著柴堆睡著了。
narrator dim: Dun put his coat over her, and laid on a stick. | 大墩把外套蓋在她身上，又添了一根柴。
Dun: She talks a lot. | 她話好多。
Dun: ...It's nice. | ……挺好的。

chapter 5
backdrop 26
narrator: By morning Wen had recovered, and written a notice for the door. | 早上文硯緩過來了，還寫了張告示貼在門上。
Wen left: "Rule One. To stop the tea, lay your chopsticks across. Do not be polite." | 「第一條：不想再喝，筷子橫放。切勿客氣。」
Tao right: And Rule Two? | 第二條呢？
Wen: "Rule Two. If you have been polite, see the bookkeeper, who understands." | 「第二條：若已客氣，請找帳房，他懂。」
Shi right: Nobody reads, in the hills. | 山裡沒人識字。
Wen: Then I shall stand beside it and read it aloud. | 那在下就站在旁邊念。
narrator dim: Woodcutters came in, drank three bowls each, and laid their chopsticks across. | 一群樵夫進門，各喝三碗，筷子一橫。
Wen: They knew. Everybody knew. Everybody but me. | 他們都知道。人人都知道，就在下不知道。
Yun right: Now you know, and you'll never forget. That's better than being told. | 現在你知道了，一輩子忘不了。比聽人說強。
Wen: Madam, did you let me drink nine bowls to teach me? | 老夫人，您讓在下喝九碗，是為了教我？
Yun: No. It was very funny. The teaching was an accident. | 不是，是因為很好笑。教你只是順便。
narrator dim: Then a young pedlar drank one bowl, then two, and began to look worried. | 接著來了個年輕貨郎，喝了一碗，兩碗，臉色發愁。
Wen left: Sir! Sir! Your chopsticks! Across! Like so! | 這位兄台！筷子！橫放！像這樣！
narrator dim: The pedlar laid them across, and looked at Wen as if saved from a river. | 貨郎把筷子一橫，看著文硯，像被他從河裡撈起。
Wen: I have saved a man. My first. The examiners never let me save anyone. | 在下救了一個人。頭一回。考官從沒讓我救過誰。
Shi right: Keep the notice up. I'll learn to read it. | 告示留著。我來學認字。

chapter 6
backdrop 18
narrator: On the third night it rained, hard and sideways, and the fire began to hiss. | 第三夜下起大雨，斜著打，火開始嘶嘶作響。
Shi right: She's going! Cover her! Not with water, you fools, with something dry! | 她要熄了！蓋住她！別用水，傻子，用乾的！
Wen left: I had no intention of water... Here, the ledger! No, not the ledger! | 在下沒打算用水……帳本給你！不，不能用帳本！
Dun left: Move. | 讓開。
narrator dim: Dun knelt over the fire like a roof, and the rain ran off his back. | 大墩撐著手肘跪在火上，像片屋頂，雨順背流走。
Tao right: Dun, your beard! | 大墩，你的鬍子！
Dun: Slightly. | 有一點。
Shi right: Hold still. Another stick. A small one. There... she's catching. | 別動。再一根，小根的。好……她又著了。
Yun left: Why does this jar matter so much? You could brew again next year. | 這罈為什麼這麼要緊？明年再釀不就好了。
Shi: It's not for me. It goes down to River, to old Chen. He makes it into vinegar. | 不是給我的。要送下江給老陳，他拿去做醋。
Tao left: Vinegar! Granny, that's our vinegar! | 醋！婆婆，那是我們的醋！
Shi: Her vinegar was my wine, once. For forty years. Didn't she tell you? | 她的醋，當年是我的酒，四十年了。她沒說？
Yun left: I told them it was a very good vinegar. It is. | 我說過那醋很好。本來就是。
Shi: Two years nobody's carried it down. My knees. So Chen's had no wine. | 兩年沒人送下山了。我的膝蓋。老陳就沒酒了。
Wen left: Then... there may be no vinegar at the end of this road? | 那……這條路的盡頭，可能沒有醋？
Yun left: There will be if we take it. Dun, keep that roof up. | 我們送去就有。大墩，屋頂撐住。

chapter 7
backdrop 26
narrator: The rain stopped on the fourth morning. The fire had held. The wine was done. | 第四天早上雨停了，火還燒著，酒釀好了。
Shi right: Done. Fifty years, and I've never had a jar come out so well. | 好了。五十年來，從沒一罈出得這麼好。
Dun left: She behaved. | 她很乖。
Shi: She liked you. She never liked me. I talk too much. | 她喜歡你。她從不喜歡我，我話太多。
Wen left: Sir, you have said perhaps forty words since we arrived. | 老丈，我們來了以後，您大概只說了四十個字。
Shi: Too many. | 太多了。
narrator dim: Shi poured the first cup and held it out, not to Dun, but to Granny. | 石老爹倒了第一杯，沒給大墩，遞給了婆婆。
Yun left: You know I can't taste it. | 你知道我嚐不出來。
Shi: I know. I poured you one fifty years ago, and you said it was sour. | 我知道。五十年前我倒給你，你說酸。
Yun: It was. That's why Chen bought it. | 本來就酸。所以老陳才買。
Shi: Just hold it. | 拿著就好。
narrator dim: Granny held it in both hands, put her face over it, and shut her eyes. | 婆婆雙手捧杯，臉湊在上頭，閉上了眼。
Yun: It's warm. That'll do. | 暖的。這就夠了。
Tao right: Granny, it smells of pine, and honey, and rain. I'll tell you, if you like. | 婆婆，有松香、蜜香，還有雨的味道。我說給你聽。
Yun: You just did. And it isn't sour this time, Shi. | 你剛說了。這回不酸，老石。
Shi right: ...Fifty years, for that. | ……等這句，等了五十年。

chapter 8
backdrop 18
narrator: That night Dun showed Shi how the caravans kept a fire with nobody awake. | 那夜，大墩教石老爹，商隊怎樣讓火沒人守也不熄。
Dun left: Rake the embers in. Ash on top. Thick. | 炭撥攏，上面蓋灰，蓋厚。
Shi right: Ash! You'll smother her! | 蓋灰！你會悶死她！
Dun: No. She sleeps. Like us. | 不會。她睡覺，跟我們一樣。
Shi: Fires don't sleep. I've sat with her fifty years. She never slept once. | 火不睡的。我陪了她五十年，她一次都沒睡過。
Tao right: Nor did you. Maybe she was keeping you company. | 你也沒睡過。也許她是在陪你。
Shi right: ...Hm. | ……嗯。
Wen left: Sir, forty caravans cannot be wrong. I have not counted them, but I trust Dun. | 老丈，四十支商隊不會錯。在下沒數過，但信大墩。
Shi: Fine. One night. If she's out in the morning, he owes me a jar. | 好，就一夜。明早她要是熄了，他賠我一罈。
narrator hide: For the first time in fifty years, Shi slept all night. He snored like a gale. | 石老爹五十年來頭一回睡整夜，鼾聲像風中松林。
backdrop 26
narrator: In the morning he ran out in his nightshirt and swept the ash away by hand. | 早上他穿著睡衣衝出門，用手撥開了灰。
Shi right: She's there. She's red. She waited for me. | 她還在。還紅著。她等我。
Dun left: Told you. | 說過了。
Shi: Fifty years I sat up with her. I could have slept. I could have travelled. | 我陪她熬了五十年夜。原來可以睡，可以出門的。
Yun left: You could have visited. | 你還可以來看我。
Shi: You wrote "don't". I'm a man who does as he's told. | 你寫了「別來」。我是聽話的人。

chapter 9
backdrop 26
narrator: When they left, Shi had two jars of wine tied up in straw, ready to go down. | 動身時，石老爹已用稻草捆好兩罈酒，等著下山。
Shi right: To Chen, at River. Tell him it's late, and tell him it's the best. | 給江邊的老陳。跟他說晚了，也說這是最好的。
Dun left: I'll carry them. | 我來背。
Wen left: Both? With the snail shoots as well? | 兩罈？再加那罈酸筍？
Dun left: Shoots at the back. | 酸筍背後面。
Tao right: Shi, come with us! You can sleep now. Nobody has to sit up. | 石老爹，跟我們走吧！你現在能睡了，不用守夜。
Shi right: Somebody has to make next year's wine. And I've a notice to learn to read. | 明年的酒總得有人釀。我還得學認那張告示。
Yun left: He'll never leave that fire. He's the most stubborn man in the hills. | 他離不開那堆火。他是山裡最固執的人。
Shi: Second most. Give Chen my regards. Tell him he's still the sourest man alive. | 第二固執。替我問候老陳，說他還是天下最酸的人。
Yun: He'll take it as a compliment. He always did. | 他會當成誇獎。他一向如此。
backdrop 6
narrator: The road went down through the pines, and the singing grew softer behind them. | 路穿過松林往下走，身後的歌聲越來越輕。
Wen left: Madam, is it the vinegar at last? Truly, at the bottom of this hill? | 老夫人，這回真是醋了吧？就在山腳下？
Yun right: At the bottom of this hill is a river. And at the river, Chen. | 山腳下是條河。河邊有老陳。
Wen: And Chen has the vinegar. | 老陳有醋。
Yun: Chen has no wine. We have the wine. It's a very simple sum, for a bookkeeper. | 老陳沒有酒，酒在我們這裡。這帳，帳房該會算。
narrator hide: Behind them, smoke went up from Pine, and for once nobody sat beside it. | 身後松風館升起一縷細煙，這回沒人守在旁邊。
