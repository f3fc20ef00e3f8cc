# The Lantern Fair: Hearth holds its spring fair again, and the inn mends Granny's carp lantern to light it.
activity 6

chapter 0
backdrop 4
narrator hide: Spring came to Hearth, and with it a notice nailed to every door. | 春天來到老灶鎮，家家門上都釘了一張告示。
Tao left: "The Lantern Fair returns! Each house hangs one lantern." Only one? | 「燈會重開！每戶掛燈一盞。」才一盞？
Wen right: The fair has not been held for twelve years. There was an incident. | 燈會停辦十二年了，據說出過一件事。
Tao: What kind of incident? Was it lunch? It's usually lunch. | 什麼事？跟午飯有關吧？通常都是午飯。
Wen: A lantern flew off with the mayor's hat. The hat was never seen again. | 一盞燈把鎮長的帽子帶上了天，從此不見。
narrator dim: Somewhere above the clouds, a very old hat was enjoying its retirement. | 雲層之上，一頂老帽子正在安享晚年。
backdrop 2
Dun left: Fair means crowds. Crowds mean hungry. | 有燈會就有人潮，有人潮就有人餓。
Tao right: Dun's right! We'll sell lantern cakes all night long. | 大墩說得對！我們整夜賣燈籠糕。
Wen left: There is no such thing as a lantern cake. | 世上並沒有燈籠糕這種東西。
Tao: There will be by the fair. | 到燈會那天就有了。
Cat right: One lantern a house. This house is mine. I want the biggest. | 每戶一盞。這屋是本貓的，要最大的。
narrator dim: Nobody had told the cat that it did not own the inn. Nobody dared. | 沒人告訴貓這客棧不是牠的。沒人敢。
Wen left: The biggest lantern in town is Granny's. It hangs in the cellar. | 鎮上最大的燈是婆婆的，就掛在地窖裡。
backdrop goods 47
narrator hide: Under the dust hung a lantern as big as a rice barrel, shaped like a carp. | 灰塵底下，掛著一盞米缸大的鯉魚燈。
Tao left: Granny's carp! She said it only swims on the best night of the year. | 婆婆的鯉魚燈！她說牠只在最好的夜裡游。
Dun right: Its tail is torn. | 尾巴破了。
Tao: Then we mend it, we light it, and we win. Sleeves up! | 那就補好、點亮、拿頭彩。捲起袖子！

chapter 1
backdrop 4
narrator hide: Tao went to market for lantern paper, and came back with a basket of pears. | 阿桃上街買燈紙，回來時提了一籃梨。
Wen right: Pears. Paper is flat and white. These are round and yellow. | 梨。紙是又白又平的，這些又黃又圓。
Tao left: The paper seller had gone to the fair. The pear seller hadn't. | 賣紙的趕燈會去了，賣梨的沒去。
Dun right: We need someone who knows lanterns. | 得找個懂燈的人。
Wen: Every lantern maker in the province works for Jin of the Golden Ladle now. | 全省的燈匠，都被金湯勺的金老闆包了。
Tao: All of them? Even the small ones? | 全都包了？連小的也包了？
narrator dim: Down the street came a cart piled high with lanterns, and nobody pulling it. | 街上來了一輛堆滿燈籠的車，卻不見拉車的人。
Tao left: Dun, the lanterns are walking by themselves! | 大墩，燈籠自己在走路！
Yue right untagged: Mind your toes! I can't see my own feet under all this. | 小心腳！我被燈埋住，看不見自己的腳。
narrator dim: A girl climbed out from under the lanterns, still holding the one on top. | 一個姑娘從燈堆裡鑽出來，手上還提著最頂那盞。
Yue: Yue, lantern maker. Jin wanted gold on everything, so I left. | 我是月娘，做燈的。他樣樣要貼金，我不幹了。
Tao: We have a carp with a torn tail, a cellar, and lunch. | 我們有條破尾巴的鯉魚、一個地窖，還有午飯。
Yue: A carp? Not Granny Yun's carp? My mother pasted its scales! | 鯉魚？莫非是雲婆婆那條？鱗片是我娘糊的！
Wen left: Then the tail is a family matter. May we hire you? | 那補尾巴就是你家的事了。能請你嗎？
Yue: For lunch every day of the fair. And pears. I love pears. | 燈會期間天天管午飯，再加梨。我愛吃梨。
Tao left: So the pears were a plan all along. | 原來買梨是一條妙計。

chapter 2
backdrop 12
narrator hide: At dawn the street woke to hammering outside the Golden Ladle. | 天剛亮，整條街就被金湯勺門口的敲打聲吵醒。
Jin right: Good morning, neighbours! Behold the lantern that will win the fair! | 早啊，街坊們！請看即將奪魁的花燈！
backdrop goods 46
narrator hide: It was a dragon thirty feet long, and every scale of it was gold leaf. | 那是一條三丈長的龍，每片鱗都貼了金箔。
Tao left: It's very shiny. Does it light up? | 好亮啊。它會亮嗎？
Jin right: Light up? My dear, it glows by its price alone. | 亮？姑娘，它光憑身價就會發光。
Wen left: A lantern that does not light is, strictly speaking, a very large hat. | 不會亮的燈，嚴格來說，只是一頂很大的帽子。
narrator dim: Jin looked at his dragon. His dragon, quietly, looked like a hat. | 金老闆看看他的龍。那條龍，默默地像一頂帽子。
backdrop 12
Jin right: There will be candles. Hundreds. I have bought every candle in town. | 會有蠟燭的，幾百根。全鎮的蠟燭我都買下了。
Tao left: Every one? Then how do we light our carp? | 全部？那我們的鯉魚怎麼點？
Jin: You may borrow one. The fee is small: Granny's spring pancake recipe. | 可以借你一根。代價不大：婆婆的春餅方子。
Tao: Never! We'll light it with our oven if we have to. | 休想！大不了用灶火點。
Dun right: An oven in a fish. Hm. | 魚肚子裡放灶。嗯。
narrator dim: Dun was already measuring the carp's belly with his hands. | 大墩已經用手比劃起鯉魚肚子有多大了。
Jin right: Good luck, Hearth Inn! Dragons eat carp for breakfast. | 祝你們好運，老灶房！龍的早飯就是鯉魚。
Tao left: Then come to us for lunch. Everybody does. | 那午飯就來我們這兒吃吧。大家都來。

chapter 3
backdrop 2
narrator hide: The carp lay on the table like a patient, and Yue tutted over its tail. | 鯉魚像個病人躺在桌上，月娘對著牠的尾巴直搖頭。
Yue right: I need paper thin enough to read through. Jin bought that too. | 我要薄得能透字的紙。金老闆連那也買光了。
Tao left: Thin enough to read through... Like Granny's spring pancakes! | 薄得能透字……就像婆婆的春餅！
Wen right: Tao. You cannot mend a lantern with breakfast. | 阿桃，燈籠不能拿早飯來補。
Tao left: Watch me. | 看我的。
narrator dim: She poured the batter, swirled the pan, and lifted a pancake fine as silk. | 她倒麵糊、轉鍋子，揭起一張薄如絲綢的餅。
Yue right: I can read the almanac through it. The day after tomorrow looks wet. | 透過它看得見黃曆。後天有雨。
Wen right: Paper you can eat. Will the cat eat the lantern? | 能吃的紙。貓會不會把燈吃了？
Cat left: I shall eat only the parts that are wrong. | 本貓只吃做錯的部分。
narrator dim: That night the cat inspected every pancake, and found a great many wrong. | 那晚貓檢查了每一張餅，發現錯的非常多。
backdrop goods 47
narrator hide: By morning the carp had a new tail, golden and faintly smelling of sesame. | 天亮時鯉魚有了新尾巴，金黃透亮，微帶芝麻香。
Yue right: Brushed with egg white, it will outlast us all. Now for the light. | 抹上蛋白陰乾，比我們都長命。再來是燈火。
Dun left: The oven's too big. The candles are Jin's. | 灶太大。蠟燭是金老闆的。
Wen right: A lamp, then. The inn's old oil lamp has not been lit since Granny left. | 那就用油燈。婆婆走後，店裡那盞老油燈沒點過。
Tao left: Then it has waited long enough. Let's fetch it! | 那它也等夠久了。拿下來！
narrator dim: Up in the rafters, the old lamp had been waiting with the patience of brass. | 屋樑上，老油燈以黃銅特有的耐心一直等著。

chapter 4
backdrop 1
narrator hide: The fair's rules came by messenger: every lantern must carry a riddle. | 燈會規矩由信差送到：每盞燈都得掛一道謎。
Wen right: At last, a task for a scholar. I shall write the finest riddle in Hearth. | 總算輪到讀書人了。我要寫全鎮最好的謎。
Tao left: Read it to us! | 念給我們聽！
Wen: "Nine mouths, no tongue, and kept by an officer of the fourth rank. What is it?" | 「九口無舌，歸四品官管，打一物。」
Dun right: A goose? | 鵝？
Wen right: A granary of the last dynasty. Obviously. | 前朝的官倉。這很明顯。
Tao left: Nobody at the fair will guess that, Wen. Not even you, next year. | 燈會上沒人猜得到，文硯。明年連你也猜不到。
Cat right: Mine is better. "What is mine?" | 本貓的比較好：「什麼是本貓的？」
Wen left: And the answer? | 謎底呢？
Cat: Everything. | 全部。
narrator dim: It was the shortest riddle in the fair's history, and the least disputed. | 這是燈會史上最短的謎，也是最沒爭議的。
Tao left: Let's hang both. One for scholars, one for cats. | 兩道都掛吧。一道給書生，一道給貓。
Wen right: And one for Dun: "Round, warm, and it comes after breakfast." | 再給大墩一道：「又圓又熱，早飯之後來。」

chapter 5
backdrop 3
narrator hide: The night before the fair, the inn's kitchen smelled of sugar and panic. | 燈會前一晚，客棧廚房滿是糖香和慌張。
Tao left: Lantern cakes: round, red, with a sweet light inside. | 燈籠糕：圓的、紅的，裡頭藏一點甜甜的光。
Wen right: "A sweet light" is not an ingredient. | 「甜甜的光」不是食材。
Tao: Red bean paste is. And a drop of osmanthus honey: that's the light. | 紅豆沙是。再加一滴桂花蜜，那就是光。
Dun right: I've folded three hundred. | 我包了三百個。
Wen right: Dun, it has been a quarter of an hour. | 大墩，才過了一刻鐘。
Dun right: Three hundred and ten. | 三百一十個。
backdrop 47
narrator hide: Next evening the street filled with lanterns, and the lanterns filled with people. | 第二天傍晚，街上掛滿了燈，燈下擠滿了人。
Tao left: Lantern cakes! Hot lantern cakes! Eat one and see in the dark! | 燈籠糕！熱騰騰的燈籠糕！吃一個，夜路看得清！
Wen right: We cannot promise that, Tao. | 這個我們不能保證，阿桃。
Tao: Can you see me? Then it works. | 你看得見我嗎？那就有效。
Yue right: Three for me, and a fourth for the carp's good luck. | 給我三個，第四個保佑鯉魚。
narrator dim: Across the street Jin's dragon hung dark, with a sign: "Lit tomorrow." | 對街，金老闆的龍黑黝黝的，牌子寫著「明日點燈」。
Jin right: Four lantern cakes. For my workers. I don't eat a rival's food. | 四個燈籠糕，給我的工人。對手的東西我不吃。
narrator dim: He ate two of them on the way back, and the third at his door. | 他在路上吃了兩個，到門口又吃了第三個。
Tao left: He'll be back for the fourth. | 他會回來買第四個的。

chapter 6
backdrop 2
narrator hide: The carp had its tail and its lamp, but when it was hung up, it sulked sideways. | 鯉魚有了尾巴、有了燈，可一掛起來就歪著身子生悶氣。
Yue right: It leans to the left. Fish don't lean. | 牠往左歪。魚是不會歪的。
Wen left: This one is a scholar's fish. It leans toward the books. | 這是條書生魚，往書架那邊歪。
narrator dim: The door opened. Granny Yun came in from her walk, and looked just once. | 門開了。雲婆婆散步回來，只看了一眼。
Yun right: You've put its light in its belly. A fish swims with its heart, child. | 你們把燈放在肚子裡。魚是用心游的，孩子。
Tao left: Granny! Where is a fish's heart? | 婆婆！魚的心在哪裡？
Yun: Just behind its eyes, where it keeps what it's looking for. | 就在眼睛後面，牠把要找的東西放在那兒。
Yue left: My mother used to say that! I thought it was one of hers. | 我娘常這麼說！我以為是她自己的話。
Yun: It was mine first. She never paid me for it. | 是我先說的。她從沒付過我錢。
backdrop goods 47
narrator hide: They moved the lamp forward a hand's width. The carp lifted its head. | 他們把燈往前挪了一掌寬。鯉魚抬起了頭。
Dun right: It's swimming. | 牠在游。
Tao left: Granny, you made this carp. Why was it left in the cellar? | 婆婆，這鯉魚是你做的，怎麼丟在地窖裡？
Yun right: The fair stopped, and a carp needs a river of people to swim in. | 燈會停了，鯉魚得有一河的人才游得動。
Tao: Then tomorrow we'll give it one. | 那明天我們就給牠一條河。
Yun: Lunch first. Nobody judges a lantern well on an empty stomach. | 先吃午飯。餓著肚子評不好燈。

chapter 7
backdrop 23
narrator hide: On the great night, clouds came over the hill to see the fair as well. | 燈會正日，連山那邊的雲也跑來湊熱鬧。
Wen right: If it rains, paper lanterns turn into soup. | 要是下雨，紙燈籠就成了湯。
Tao left: And pancake lanterns turn back into pancakes. That's not so bad. | 春餅燈籠就變回春餅。也不算太糟。
narrator dim: From the Golden Ladle came a great crash, and then a greater silence. | 金湯勺那邊傳來一聲巨響，接著是更大的沉默。
backdrop goods 46
narrator hide: The golden dragon lay across the street. Gold leaf, it turned out, is heavy. | 金龍橫躺在街上。原來金箔很重。
Jin right: Twelve men can't lift it, and the judging starts at moonrise! | 十二個人都抬不動，月亮一出就要評了！
Tao left: Dun. | 大墩。
Dun left: Mm. | 嗯。
narrator dim: Dun took the dragon by the head, and the dragon, rather surprised, stood up. | 大墩抱起龍頭，龍嚇了一跳，站了起來。
Jin right: Why? We're rivals. I bought all your candles. | 為什麼？我們是對手，我還買光了你們的蠟燭。
Dun left: It's a fair. Fairs need dragons. | 這是燈會。燈會要有龍。
Jin: ...I have three hundred candles spare. I may have overbought. | ……我多出三百根蠟燭。可能買太多了。
backdrop 47
narrator hide: So the carp's lamp was lit with Jin's candle, and the dragon with Tao's oven. | 於是鯉魚用金老闆的蠟燭點燈，金龍用阿桃的灶火點燈。
Yue right: Every lantern is lit. The clouds have gone off to sulk somewhere else. | 每盞燈都亮了。雲跑到別處生悶氣去了。
Tao left: Then let the fair begin! | 那燈會開始啦！
Wen right: Wait. Who is the judge? Nobody has said who the judge is. | 等等，評審是誰？從沒人說過評審是誰。
narrator dim: Over the roofs, something small and fast was coming, twelve years late. | 屋頂上方，有個又小又快的東西正飛奔而來，遲了十二年。

chapter 8
backdrop 47
narrator hide: It was Lark the courier, and she was holding a very old hat. | 原來是信差雲雀，手裡捧著一頂很老的帽子。
Lark right: Parcel for the mayor! One hat, found on a weathervane three provinces away. | 鎮長的快件！帽子一頂，在三省外的風向雞上找到。
Tao left: Lark! That hat flew off twelve years ago! | 雲雀！那頂帽子十二年前就飛走了！
Lark: And here it is, in under twelve years. That's fast, for me. | 這不就送到了，還不到十二年。對我來說很快了。
narrator dim: The old mayor, who had gone bareheaded ever since, wept into his beard. | 老鎮長從那以後再沒戴過帽子，此刻哭進了鬍子裡。
Wen right: The mayor would judge no fair without his hat. That was the incident. | 鎮長說沒帽子就不評燈會。這就是那件事。
Tao left: Twelve years without a fair, because of one hat? | 就為一頂帽子，十二年沒有燈會？
Wen: He is a man of principle. And of a very cold head. | 他是個很有原則的人。頭也很冷。
Lark right: The mayor will judge at once, and he would like a lantern cake. | 鎮長說馬上開評，還想要一個燈籠糕。
Tao left: Coming right up! | 馬上來！
narrator dim: The mayor ate one lantern cake, then another, and tied his hat on tight. | 鎮長吃了一個燈籠糕，又一個，然後把帽子綁得緊緊的。
Jin right: Mayor, my dragon is ready. It's the tallest lantern in the street. | 鎮長，我的龍準備好了，是整條街最高的燈。
Yue right: And the carp is the one that swims. | 而鯉魚是會游的那一盞。
Dun left: Both. Judge both. | 兩盞都評。
narrator dim: Everyone went down to the river, where the lanterns would rise at last. | 大家來到河邊，燈終於要在那裡升起來了。
Tao left: Lift it high, Dun. Granny, watch! | 大墩，舉高一點。婆婆，看著！

chapter 9
backdrop goods 47
narrator hide: The carp rose over the river, its pancake tail glowing like a sunset. | 鯉魚升上河面，春餅做的尾巴亮得像晚霞。
Tao left: It's swimming, Granny! It's really swimming! | 牠在游，婆婆！真的在游！
Yun right: Of course it is. I made it. | 當然了。是我做的。
backdrop goods 46
narrator hide: Then the dragon rose behind it, gold in the candlelight and far too big for the sky. | 接著金龍在後頭升起，燭光下金光閃閃，大得天都裝不下。
Jin right: Look at it! Every scale is real gold! | 看啊！每片鱗都是真金！
backdrop goods 47
narrator hide: A breeze came down the river. The carp turned, light as a leaf. | 河上吹來一陣風。鯉魚一轉身，輕得像片葉子。
Wen right: The carp is making for the bridge. It knows where it's going! | 鯉魚朝橋游去了。牠知道自己要去哪！
backdrop goods 46
narrator hide: The dragon, being made of gold, could not turn. It went where the wind went. | 金龍是金子做的，轉不了身。風往哪，牠就往哪。
Jin right: It's heading for the hat shop! Not again! | 它往帽子鋪去了！別又來一次！
Dun left: Got it. | 抓住了。
narrator dim: Dun caught the dragon by the tail, and the mayor held on to his hat. | 大墩揪住龍尾巴，鎮長死死按住帽子。
backdrop goods 47
narrator hide: Over the bridge the carp swam on, and the whole town followed it like a river. | 鯉魚游過了橋，全鎮的人像一條河似地跟著牠。
Yue right: A river of people. Your carp has its river, Granny. | 一河的人。婆婆，你的鯉魚有牠的河了。
backdrop 11
narrator hide: They walked until dawn, and came to rest under the blossoms by the old pagoda. | 他們一直走到天亮，在老塔旁的花樹下歇腳。
Yun right: The mayor has chosen. First prize goes to... the dragon, for being caught. | 鎮長評好了。頭彩是……金龍，獎它被抓住了。
Jin right: I won? I won! ...For being caught? | 我贏了？我贏了！……因為被抓住？
Yun right: And the carp has won the fair back. That's the better prize. | 鯉魚把燈會贏回來了。這個獎更好。
Tao left: Lantern cakes for everyone! Breakfast under the blossoms! | 燈籠糕人人有份！在花下吃早飯！
Wen right: Tao, you said breakfast. For once, it really is breakfast time. | 阿桃，你說了早飯。難得這回真是早飯時間。
