# Snow: a snowed-in inn full of scholars without coats, an ice carver, and a good warm dog.
story 27

chapter 0
backdrop 33
narrator hide: Two days north of Dune it began to snow, and it did not stop for a week. | 離開沙丘驛兩天就下起雪，一下就是一星期。
narrator: Snow was a town of white roofs, with ice lanterns glowing blue along the street. | 踏雪廬是一片白屋頂，街邊的冰燈亮著藍光。
Wen left: T-Tao. I b-believe I can no longer feel my opinions. | 阿、阿桃。在下好像凍得沒有主見了。
Tao right: Here, hold this bun. It's hot. Now you've got an opinion. | 拿著這個包子，熱的。這下有主見了吧。
Yun right: I'm very warm. I've got a coat. Has everybody got a coat? | 我暖得很，我有外套。大家都有外套嗎？
Wen left: Madam is enjoying this. | 老夫人很得意。
Yun: I've been told to put it on since spring. I'm allowed one afternoon. | 從開春就被叫著穿，總得讓我得意一個下午。
narrator dim: A girl in a fur hat was carving a crane out of a block of ice by the inn door. | 客棧門口，戴毛帽的姑娘正用冰塊雕一隻鶴。
Xue right: Guests! Come in before you turn into carvings. Is that one all right? | 有客人！快進來，別凍成冰雕。那位還好嗎？
Dun left: Forgot his coat. | 他忘了帶外套。
Xue: He's not the only one. Go in and look. | 忘的不只他一個。進去看看。
narrator hide: The inn was full of young men in thin robes, shivering over piles of books. | 客棧裡擠滿了穿著單薄長衫的年輕人，抱著書發抖。
Tao left: Who are they all? | 他們都是誰？
Xue right: Scholars, on their way to the examination. The pass is shut by snow. | 上京趕考的書生。山口被雪封了。
Wen left: Tao. They have all brought books, and not one of them has a coat. | 阿桃，他們全帶了書，沒有一個帶外套。
Tao right: Then Wen, you're among your own people. | 那文硯，你可找到同類了。

chapter 1
backdrop 2
narrator: Xue's kitchen was the one warm room in town. Thirty scholars had found it. | 雪兒的廚房是全鎮最暖的屋子，三十個書生都來了。
Xue right: I carve all day and cook all night. Or the other way round. I'm too tired to tell. | 白天雕冰，晚上做菜。還是反過來？累昏了。
Tao left: Then let me cook. What do they like? | 那讓我來做。他們愛吃什麼？
Xue: Stuffed buns off the griddle. Crisp outside, and hot enough to hurt. | 鐵鏊上煎的餡餅。外頭酥，裡頭燙到會痛。
Tao: Filling in, grill them, and then some chili on top? | 包餡、上鏊、再撒點辣？
Xue: Only for those who ask. Half of them are from the south. They weep at chili. | 要的才撒。一半是南方來的，見辣就哭。
narrator dim: Tao grilled the buns and put chili on the ones that were wanted, and no others. | 阿桃煎好餡餅，要辣的才撒辣，一個也沒錯。
Wen right: Tao, that is remarkable. You have not once given chili to a southerner. | 阿桃，了不起。你一次也沒把辣給南方人。
Tao: Easy. The southerners are the ones who look frightened already. | 容易。南方人就是一臉已經很害怕的那些。
Wen: I am from the south. | 在下是南方人。
Tao: I know. | 我知道。
narrator dim: A scholar took one bite, and his ears went pink. Then the whole room's did. | 一個書生咬了一口，耳朵紅了，接著全屋都紅了。
Dun left: Warm now. | 暖了。
Xue right: For an hour. Then they'll be cold again, and hungry. | 暖一個時辰。然後又冷又餓。
Tao left: Then I'll grill every hour. | 那我就每個時辰煎一回。
Yun right: That's my girl. Warmth by the hour, and lunch by the minute. | 這才是我的孫女。每個時辰送暖，每分鐘送飯。

chapter 2
backdrop 3
narrator: At supper the scholars sat round Wen. One of them had recognised his name. | 晚飯時，書生們圍著文硯。有人認出了他的名字。
narrator dim: "You're the one who's sat it four times!" they said. "You're famous!" | 「您就是考了四次的那位！您很有名！」
Wen left: I... am? | 在下……有名？
Tao right: Of course you are. Nobody else has been so brave four times. | 當然。誰能勇敢四次。
Wen: That is not the word they use in Canal. | 運河坊可不是這麼說的。
narrator dim: A boy of sixteen asked how one should sit in the examination hall. | 一個十六歲的少年問，進了考場該怎麼坐。
Wen: Facing the wall. Brush on the left. Never look at the man in the next cell. | 面壁而坐。筆放左手邊。千萬別看隔壁號舍的人。
Wen: He is always writing faster than you. He is writing a letter to his aunt. | 他總是寫得比你快。其實他在寫信給姑母。
narrator dim: The scholars laughed. One of them wrote it down. | 書生們笑了，有一個還把這話抄下來。
Dun right: You're good at this. | 你很會教。
Wen left: Dun, I have failed four times. I am very good at the sitting part. | 大墩，在下落榜四次，坐的那部分很熟。
Yun right: Then teach the sitting. They'll manage the passing themselves. | 那就教坐。考上的事，讓他們自己來。
narrator dim: Wen taught until midnight: where to put the ink, and how to stay calm. | 文硯教到半夜：墨放哪裡，心怎麼定。
Tao left: Wen, how do you stay calm? | 文硯，那你怎麼定心？
Wen: I have no idea. That part I have never learned. | 不知道。那一課在下從沒學會。
narrator hide: He slept badly that night, in the coldest corner, with his books for a pillow. | 那晚他睡在最冷的角落，枕著書，睡得很差。

chapter 3
backdrop 2
narrator: In the morning Xue brewed a pot of hawthorn and honey, and put ice in it. | 早上，雪兒煮了一壺山楂蜂蜜，然後加了冰。
Wen left: Ice. In a town made of ice. In the middle of winter. | 冰。在冰做的鎮上。在大冬天。
Xue right: Hot inside, cold outside, so you've got to have a cold drink. It's only fair. | 外頭冷，屋裡熱，就得喝冷的。這才公平。
Wen: That is not fair. That is geography. | 這不叫公平，這叫地理。
Tao left: Does it matter which goes in first, the hawthorn or the honey? | 山楂和蜂蜜，哪個先下有關係嗎？
Xue: Not at all. We argued about it for a hundred years, then we got bored. | 沒關係。我們為這吵了一百年，後來吵膩了。
Dun right: Wise town. | 聰明的鎮。
narrator dim: Xue held up a lump of ice from the maker. It was already dripping. | 雪兒從製冰機拿起一塊冰，已經在滴水了。
Xue: Ice keeps for a minute by the stove. You must be quick. Everything good melts. | 冰在灶邊只撐一會兒，得快。好東西都會化。
Yun right: Give me one of those. | 給我一杯。
Tao left: Granny! It's freezing! | 婆婆！這很冰！
Yun: I can't taste it, child. But I can feel it. It's the loudest thing I've had in years. | 嚐不出，孩子，可我感覺得到。多年來最響的一口。
narrator dim: She drank the whole cup, and her eyes watered, and she laughed. | 她喝完一整杯，眼淚都冰出來了，笑個不停。
Yun: Cold! That's cold! Tao, write it down, I liked something. | 冰！真冰！阿桃，記下來，我喜歡了一樣東西。
Wen left: I shall write it down, madam. In very cold ink. | 在下來記，老夫人。用凍住的墨。
narrator hide: His ink had frozen in the night. He wrote it in the frost on the window instead. | 他的墨夜裡凍住了，只好寫在窗上的霜裡。

chapter 4
backdrop 3
narrator: That night the coldest wind of the year came through the walls. | 那夜，今年最冷的風穿牆而入。
narrator dim: Wen lay in his corner shivering, with his treatise on keeping warm open on his chest. | 文硯縮在角落發抖，胸口攤著那本《禦寒論》。
narrator dim: Then something enormous, white and hairy came in from the yard, and lay down on him. | 這時一個又大又白的毛東西進來，趴在他身上。
backdrop goods 27
Wen left: Tao. Tao! There is a bear on me! | 阿桃。阿桃！有頭熊壓著在下！
Tao right: That's not a bear. It's the inn's dog. Xue calls him Bun. | 那不是熊，是店裡的狗。雪兒叫牠饅頭。
Wen: He is very heavy. | 牠好重。
Tao: Are you warm? | 暖不暖？
Wen: ...Yes. | ……暖。
backdrop 3
Xue right: He picks the coldest one every winter. He's never wrong. | 牠每年冬天都挑最冷的那個，從沒挑錯。
Dun left: Good dog. | 好狗。
narrator dim: Bun thumped his tail twice. Dun did not move a hair. Dogs were not geese. | 饅頭拍了兩下尾巴，大墩紋絲不動。狗又不是鵝。
Tao right: Wen, Granny said not to follow without a good warm coat. You've got a better one. | 文硯，婆婆說沒有好的暖外套不准跟。你這件更好。
Wen left: Tao, I have a good warm dog. It is not in the least the same. | 阿桃，在下有的是一條好的暖狗。根本不一樣。
Yun right: It breathes, it follows you, it keeps you warm. Sounds like a coat to me. | 會喘氣、會跟著你、又暖。聽著就是外套。
Wen left: Madam, coats do not lick one's ear. | 老夫人，外套不會舔人耳朵。
narrator hide: Wen slept until noon. It was the first whole night's sleep he had had since Jade. | 文硯一覺睡到中午，離開碧玉鎮後頭一回睡整夜。

chapter 5
backdrop 33
narrator: The pass stayed shut. The examination would not wait for the snow. | 山口一直封著。可考期不會等雪停。
Wen left: If we do not leave in five days, we will be too late. I have done the sum. | 五天內不走，就趕不上了。在下算過了。
Xue right: There's another way. The river. When it freezes thick, you can walk it to Plum. | 還有一條路：走河。河凍厚了，能一路走到梅花塢。
Tao left: Then we need it colder! | 那就要更冷！
Xue: Much colder. Three nights of proper cold. | 冷很多。要三夜真正的大寒。
narrator dim: And so, for the first time in history, thirty frozen scholars hoped for more frost. | 於是有史以來頭一回，三十個凍僵的書生盼著更冷。
Wen right: Colder, please. Colder. I never thought I would say it. | 冷一點，拜託，再冷一點。在下從沒想過會說這話。
Dun left: Open the windows? | 把窗打開？
Wen: Dun, it is the river that must freeze, not us. | 大墩，要凍的是河，不是我們。
Dun: Oh. | 喔。
Tao right: Then we keep us warm, and let the river do the rest. More buns! | 那我們顧好自己，河的事交給河。再煎包子！
narrator dim: Outside it got colder. Inside, Tao grilled, and Xue brewed, and nobody froze. | 外頭越來越冷。屋裡阿桃煎餅，雪兒煮茶，沒人凍。
Yun left: Wen, your books. You've got the dog. Lend the books to the boys by the door. | 文硯，你有狗了。把書借給門邊那幾個孩子。
Wen right: To read, madam? | 借去讀嗎，老夫人？
Yun: To sit on. The floor's like iron. | 借去坐。地板跟鐵一樣硬。
narrator hide: Forty-one books were sat on that night. Wen said that they had never been so useful. | 那夜四十一本書全拿來坐。文硯說書從沒這麼有用。

chapter 6
backdrop 33
narrator: On the second cold night Xue carved in the yard by lantern light. | 第二個大寒夜，雪兒在院子裡就著燈籠雕冰。
Tao left: Xue, what are you making? | 雪兒，你在雕什麼？
Xue right: A palace. It'll be gone by spring. They always are. | 一座宮殿。開春就會化，每年都這樣。
Wen left: Then why make it? Forgive me. I mean, why make anything that doesn't last? | 那何必雕？恕在下失禮，何必做留不住的東西？
Xue: So there's room for a better one next year. | 好騰出地方，明年雕更好的。
Wen: I have four failures written down in the capital. They do not melt. | 在下有四次落榜記在京城，它們可不會化。
Xue: Don't they? Who remembers them, besides you? | 不會嗎？除了你，還有誰記得？
Wen: ...My mother. Madam Yun. Possibly the examiners. | ……家母。雲老夫人。也許考官。
Yun right: I've forgotten already. I've a very bad memory for things that don't matter. | 我早忘了。不要緊的事，我記性最差。
narrator dim: Tao came out with a plate of fried dough, some plain and some filled with sweet bean. | 阿桃端出一盤油炸糕，有的空心，有的包了豆沙。
Tao left: Plain or filled? Quick, before they go cold. Everything good goes cold. | 空心還是包餡？快，涼了就不好吃。好東西都會涼。
Xue right: You've been listening. | 你在偷聽。
Tao: I always listen. Then I fry something. | 我一向偷聽，聽完就炸點東西。
narrator dim: Xue took a filled one, and sat well away from her palace to eat it. | 雪兒拿了個包餡的，坐得離她的宮殿遠遠的吃。
Xue: Hot food near ice. It's the only thing that frightens me. | 熱食靠近冰，是我唯一怕的事。
narrator hide: Wen ate a plain one, and for the first time in weeks he did not count anything. | 文硯吃了個空心的，幾星期來頭一回什麼也沒算。

chapter 7
backdrop 33
narrator: On the third morning the air rang like a bell, and the river had turned to stone. | 第三天早上，空氣冷得像敲鐘，河凍成了石頭。
Xue right: It's thick. I think. Somebody has to go first and find out. | 夠厚了，大概。總得有人先走上去試試。
narrator dim: Thirty scholars looked at each other. Then all thirty looked at Dun. | 三十個書生面面相覷，然後全都看向大墩。
Dun left: Heaviest. Makes sense. | 我最重。有道理。
Tao right: Dun, no! What if it breaks? | 大墩，不行！萬一裂了呢？
Dun: Then you'll know. | 那你們就知道了。
Wen right: That is not a comfort, Dun. That is a method. | 大墩，這不是安慰，這是方法。
Dun left: Good method. | 好方法。
narrator dim: Dun walked out onto the river, very slowly, like a man crossing a farmyard. | 大墩慢慢走上河面，像走過一座農家院子。
narrator dim: The ice groaned once, and held. He stamped. It held. He jumped. It held. | 冰哼了一聲，撐住了。跺腳，撐住。一跳，還撐住。
Xue right: He jumped! Nobody asked him to jump! | 他跳了！誰叫他跳的！
Dun left: It's good. | 沒問題。
Yun right: If it holds him, it holds an army. Pack, all of you. We go tonight. | 撐得住他，就撐得住一支軍隊。都去收拾，今晚走。
Tao left: Tonight? In the dark? | 今晚？摸黑走？
Xue right: Not in the dark. I'll light your way. | 不會摸黑。我來給你們照路。
narrator hide: All day she carved, and the scholars carried blocks of ice out onto the river. | 她雕了一整天，書生們把一塊塊冰搬上河面。

chapter 8
backdrop 33
narrator: At dusk a line of ice lanterns ran down the frozen river, as far as eyes could see. | 黃昏，一排冰燈沿著冰河排下去，一眼望不到頭。
Tao left: Xue, they're beautiful! They'll last all the way to Plum. | 雪兒，好美！一路亮到梅花塢。
Xue right: Till spring, anyway. That's as long as anything lasts. | 亮到開春吧。什麼東西都只能撐那麼久。
narrator dim: Dun went first, with a lantern held high, and thirty scholars came after him. | 大墩高舉燈籠走在前頭，三十個書生跟在後面。
Wen right: Tao, is this not a caravan? Dun is guarding a caravan again. | 阿桃，這不就是商隊嗎？大墩又在押商隊了。
Tao: A caravan of scholars. The boxes are full of books. | 一支書生商隊。箱子裡全是書。
Dun left: Don't lose any. | 一個也別丟。
narrator dim: Behind Wen, padding softly over the ice, came something large and white. | 文硯身後，有個又大又白的東西踩著冰跟來了。
Wen right: Bun! Go home, Bun! You cannot sit the examination! | 饅頭！回家，饅頭！你不能去考試！
Tao left: He's following you. Is he wearing a good warm coat? | 牠在跟著你。牠有穿好的暖外套嗎？
Wen: He is entirely coat. | 牠整隻都是外套。
Tao: Then he's allowed. Granny's rules. | 那就准了。婆婆定的規矩。
Yun right: Those were my rules for you, not for a dog. | 那是我給你定的，不是給狗。
Tao left: You never said so. | 你又沒說。
narrator dim: They walked all night between the lanterns, and nobody fell, and nobody was cold. | 他們在冰燈間走了一整夜，沒人跌倒，也沒人冷。
narrator hide: At dawn the lanterns ended at a bank of black trees, dusted with snow. | 天亮時，冰燈在一排覆雪的黑樹前到了頭。

chapter 9
backdrop 33
narrator: On the far bank the scholars bowed to Dun, and hurried on to the capital. | 到了對岸，書生們向大墩行禮，趕著往京城去了。
narrator dim: The boy of sixteen bowed to Wen. "See you in the hall, sir. Facing the wall." | 那少年向文硯一揖：「考場見，先生。面壁坐。」
Wen left: Brush on the left. Good luck. | 筆放左手。祝你好運。
Tao right: Wen! You said "good luck" and you didn't add a single condition! | 文硯！你說「祝你好運」，後面沒加半個「但是」！
Wen: I am a changed man. Also, I am too cold for clauses. | 在下脫胎換骨了。再說，冷得說不出長句。
narrator dim: Bun sat down on the ice, and would go no further. He looked at Wen. | 饅頭在冰上坐下，不肯再走了。牠看著文硯。
Wen: Go home, Bun. Xue will need you. Somebody there is always the coldest. | 回去吧，饅頭。雪兒需要你。那裡總有人最冷。
narrator dim: Bun licked Wen's ear, once, and trotted back along the lanterns. | 饅頭舔了一下文硯的耳朵，沿著冰燈小跑回去了。
Dun right: Good dog. | 好狗。
Wen left: Dun, if you say that about me at the examination, I shall be very cross. | 大墩，你要是在考場這麼誇在下，在下會生氣。
Dun: Good Wen. | 好文硯。
Yun right: Now. Wen. You haven't got a dog, and you haven't got a coat. | 好了，文硯。你現在沒狗，也沒外套。
Wen left: Madam, I have forty-one books and a treatise. | 老夫人，在下有四十一本書和一本《禦寒論》。
Yun: Hm. | 哼。
narrator dim: Nobody noticed that Granny's bag was fatter than when they left Snow. | 沒人注意到，婆婆的包袱比離開踏雪廬時鼓了些。
narrator hide: Ahead, among the black trees, something pink had begun to open in the snow. | 前方的黑樹間，雪裡有點點粉紅開始綻放。
