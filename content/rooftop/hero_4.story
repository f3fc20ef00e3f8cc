# Mian's story: a beekeeper follows her runaway swarm to the inn's chimney.
hero 4

stage 0
backdrop 4
narrator: One morning a humming cloud came over the hill and settled on the inn's chimney. | 一早，一團嗡嗡響的雲飛過山，停在煙囪上。
Tao left: Dun, the chimney is humming. | 大墩，煙囪在哼歌。
Dun right: Bees. Lots. | 是蜜蜂。好多。
Mian right alone: Don't swat them! Please! Those are my girls! | 別打！拜託！那是我的姑娘們！
Tao left: Your girls? | 妳的姑娘們？
Mian right: Forty thousand of them, and their queen, Her Highness Honeydew. | 四萬隻，還有牠們的女王，蜜露殿下。
Mian right: I'm Mian. They left home at dawn, and I've been running after them ever since. | 我叫綿綿。牠們天亮就離家，我一路追到這兒。
Wen left: Forty thousand. Do they all have names? | 四萬隻。每隻都有名字嗎？
narrator hide: Mian lifted her veil. Under it was a round, cheerful face that no bee had ever stung. | 綿綿掀起面紗，露出一張從沒被螫過的圓臉。
Mian right alone: Only the queen. The others I call "dear". | 只有女王有。其他的我都叫「乖乖」。
Tao left: Why did they leave? | 牠們為什麼跑掉？
Mian right: A swarm leaves when the hive gets too full. It's a compliment, really. | 蜂箱太擠，蜂群就會搬家。說起來算是誇獎。
Dun left: They like our chimney. | 牠們喜歡我們的煙囪。
Mian right: They like the smell of your kitchen. Bees know good food. | 牠們喜歡你們廚房的味道。蜜蜂最懂吃。
Tao left: Then I can't light the stove. How do we get them down? | 那我就不能生火了。要怎麼請牠們下來？
Mian right: A new home, or a treat. Bees will move for either. | 給個新家，或給點甜頭。蜜蜂兩樣都吃。
Tao left: A hive, or a cake. I know which one I'd come down for. | 蜂箱，或蛋糕。換作是我，我知道要哪個。
A: Build a hive | 做個蜂箱
B: Bake a honey cake | 烤蜂蜜糕
reply A
Dun left: I can build. | 我會做。
Mian right: A box with a lid, a little door and frames inside. No nails sticking out. | 有蓋的箱子，一扇小門，裡面放框子。釘子不能露。
Wen left: I have drawn it. Twelve frames, a hand apart. Is that your hand or Dun's? | 我畫好了。十二個框，各隔一掌。誰的手掌？
Mian right: Mine. Dun's hand would be a hive by itself. | 我的。大墩的手本身就是個蜂箱了。
narrator: Dun sawed and hammered all morning. The bees hummed along. | 大墩鋸了一早上，敲了一早上。蜜蜂在一旁伴奏。
Tao left: They're humming in time with the hammer. | 牠們跟著鎚子打拍子。
Mian right: They approve. Mostly. One of them is a critic. | 牠們滿意，大致上。有一隻很挑剔。
Dun left: Done. No nails out. | 做好了。釘子都沒露。
Mian right: It's beautiful. It even smells of pine. Now up it goes, next to the chimney. | 真漂亮，還有松木香。現在搬上去，放在煙囪旁。
Tao left: Up we go, then. Mind the critic. | 那就上去吧。小心那個挑剔的。
reply B
Tao left: A cake! Now that's a plan I can cook. | 蛋糕！這種計畫我最會做。
Mian right: It needs honey. I have a jar of last year's, from the lotus flowers. | 要用蜂蜜。我有一罐去年的蓮花蜜。
Wen left: Are we certain that bees eat cake? | 我們確定蜜蜂吃蛋糕嗎？
Mian right: They eat the honey on top. The cake is for us. | 牠們吃上面的蜜。蛋糕是給我們吃的。
Wen left: Then I am certain. | 那我確定了。
Dun left: The bread oven is in the yard. No chimney. | 院子裡的麵包爐沒有煙囪。
Tao left: Perfect. Flour, eggs, honey, and forty thousand guests. | 太好了。麵粉、雞蛋、蜂蜜，還有四萬位客人。

stage 1
backdrop 4
narrator: The new hive stood by the chimney. Forty thousand bees looked at it and did nothing. | 新蜂箱擺在煙囪旁。四萬隻蜜蜂看著它，動也不動。
Mian right alone: They're deciding. Bees hold a meeting before they move house. | 牠們在商量。蜜蜂搬家前要先開會。
Wen left: Forty thousand at one meeting. I hope somebody is taking notes. | 四萬隻一起開會。希望有誰在做紀錄。
Mian right: The queen has to go in first. Then the rest will follow. | 女王要先進去，其他的才會跟。
Dun left: She's in the middle. | 她在正中間。
Mian right: Someone must lift the clump with the queen into the box. Very, very gently. | 得有人把女王那一團捧進箱子。要非常、非常輕。
A: Mian lifts it | 綿綿來捧
B: Dun lifts it | 大墩來捧
reply A
Mian right: I'll do it. I've done it a hundred times. Well, ninety. | 我來。我做過一百次了。好吧，九十次。
narrator: She cupped her hands round the humming clump as if it were a bowl of warm rice. | 她雙手捧住那團嗡嗡的蜂，像捧一碗熱飯。
Tao left: You're not even wearing gloves. | 妳連手套都沒戴。
Mian right: Gloves make them nervous. Bare hands say "I mean you no harm". | 戴手套牠們會緊張。空手是說「我沒有惡意」。
Mian right: Now, Your Highness. In you go. Your new palace. | 來，殿下。請進。您的新宮殿。
Wen left: Is she going in? | 她進去了嗎？
Mian right: She's looking at the walls. A queen always inspects. | 她在看牆壁。女王總要先巡視一番。
reply B
Dun left: I'll do it. My hands are big. | 我來。我手大。
Mian right: Big is good. Slow is better. Breathe out, not in. | 手大好。慢更好。吐氣，別吸氣。
narrator: Dun reached up. Forty thousand bees went quiet. | 大墩伸出手。四萬隻蜜蜂一下子安靜了。
Tao left: They've stopped humming. Is that good? | 牠們不哼了。這是好事嗎？
Mian right: It means they're listening. | 那是在聽。
Dun left: Hello, bees. | 蜜蜂，你們好。
Wen left: He is talking to them. Is that allowed? | 他在跟牠們說話。這可以嗎？
Mian right: It's the best thing he could do. Unless he sneezes. | 這是最好的做法。除非他打噴嚏。
Dun left: I think I... | 我好像要……

stage 2
backdrop 4
narrator: The smell of honey cake rolled out of the oven and up the wall like a warm cat. | 蜂蜜糕的香氣從烤爐飄出來，像隻暖貓爬上牆。
Tao left: Out it comes! Golden on top, soft in the middle. | 出爐了！上面金黃，中間鬆軟。
Mian right alone: Now the honey. Not too much, or they get sticky feet. | 淋蜂蜜。別太多，牠們會黏腳。
Cat right alone: I shall taste it first. For the bees' safety. | 我先嚐嚐。為了蜜蜂的安全。
Tao left: The bees are perfectly safe, Cat. | 蜜蜂很安全，貓掌櫃。
Cat right: Then for mine. | 那是為了我的安全。
Mian right alone: Set it on the roof by the chimney. Then step back, and don't wave. | 放到屋頂煙囪旁。然後退後，別揮手。
narrator: Up went the cake. A few bees came down to look, then a few hundred. | 蛋糕放上去了。先是幾隻蜜蜂下來看，接著幾百隻。
Wen left: They are eating it. Is the queen eating it? | 牠們在吃。女王也在吃嗎？
Mian right: Queens don't eat in public. She's watching. | 女王不在人前吃東西。她在看。
Dun left: She's fussy. | 她很挑。
Mian right: She's royal. It's the same thing, with a crown. | 她是王族。一樣意思，只是多了頂皇冠。
Tao left: Then what does a queen want, besides cake? | 那女王除了蛋糕，還想要什麼？
Mian right: Something to drink with it. Or flowers nearby, so she knows this place is worth it. | 配點喝的。或附近有花，讓她知道這裡值得住。
Wen left: The nearest flowers are in the orchard over the hill. | 最近的花在山那頭的果園。
Tao left: So we brew her something sweet, or we take her to the blossom. | 那我們替她泡點甜的，或帶她去看花。
A: Brew honey tea | 泡蜜茶
B: Go to the orchard | 去果園
reply A
Tao left: Tea! The kitchen is my orchard. Give me ten minutes. | 茶！廚房就是我的果園。給我十分鐘。
Mian right: Weak tea, barely warm, with honey. Bees hate anything strong. | 淡茶，微溫，加蜂蜜。蜜蜂討厭太濃的。
Wen left: So do I. Perhaps I am part bee. | 我也是。也許我有一點蜜蜂血統。
Dun left: You buzz. When you worry. | 你會嗡嗡。擔心的時候。
Wen left: I do not buzz. I hum, for good reasons. | 我才不嗡嗡。我是有理由地哼。
narrator: Tao poured the tea into shallow saucers and set them in a row along the roof. | 阿桃把茶倒進淺碟，沿著屋頂排成一排。
Mian right: A tea party for bees. Your Highness, you are invited. | 蜜蜂的茶會。殿下，您受邀了。
reply B
Mian right: The orchard! Once she sees the blossom, she'll know where to go. | 果園！她一看到花，就知道該去哪裡。
Tao left: Do we carry the cake, or the bees? | 我們是搬蛋糕，還是搬蜜蜂？
Mian right: The cake. The bees carry themselves. | 搬蛋糕。蜜蜂自己會飛。
Dun left: I'll carry it. Slowly. | 我來搬。慢慢走。
Wen left: Forty thousand bees following Dun down the road. The neighbours will talk. | 四萬隻蜜蜂跟著大墩上路，街坊會說閒話的。
Dun left: Let them. There are no geese on that road. | 隨他們說。那條路沒有鵝。
Mian right: Then we march! Bees, this way! And no stinging the neighbours! | 出發！蜜蜂們，這邊走！不准螫鄰居！

stage 3
backdrop 4
narrator hide: The queen walked into the hive. Forty thousand bees poured in after her like water. | 女王走進蜂箱，四萬隻蜜蜂像流水一樣跟了進去。
Mian right alone: She likes it. She really likes it! | 她喜歡。她真的喜歡！
Tao left: How can you tell? They all look the same to me. | 妳怎麼看得出來？牠們在我眼裡都一樣。
Mian right: Listen. Hear that low note? That's a happy hive. | 你聽，那個低低的聲音。那是快樂的蜂巢。
Dun left: Like a purr. | 像在打呼嚕。
Cat right alone: It is nothing like a purr. | 一點都不像呼嚕。
Tao left: The Cat is jealous. | 貓掌櫃吃醋了。
Cat right: I am the only thing in this house that purrs. | 這屋裡能打呼嚕的只有我。
Mian right alone: Now I have a problem. Her Highness won't want to go home. | 現在麻煩了。殿下不想回家了。
Wen left: You could stay as well. We have a room with a window onto the roof. | 妳也可以住下。我們有間窗戶對著屋頂的房。
Mian right: And leave my other hives? I have twelve at home, and they sulk when I'm away. | 那家裡的怎麼辦？還有十二箱，我一走就鬧脾氣。
Tao left: Then the queen stays, and you come to visit. Every spring, in your veil. | 那女王留下，妳常來看她。每年春天戴著面紗來。
Mian right: And in return, a jar of rooftop honey for the inn. Every year. | 作為回報，每年給客棧一罐屋頂蜜。
Tao left: Rooftop honey. On flatbread. With a pinch of salt. | 屋頂蜜。抹在餅上。撒一點鹽。
Yun right alone: Salt on honey? Who taught you that? | 蜂蜜撒鹽？誰教妳的？
Tao left: You did, Granny. | 是您教的，婆婆。
Yun right: Then it's correct. | 那就沒錯。
Mian right alone: Goodbye, Your Highness. Be good, and don't swarm on the guests. | 再見了，殿下。乖一點，別飛到客人頭上。
narrator: From the hive came a long, low hum. Mian said it meant "goodbye". Dun said it meant "lunch". | 蜂箱嗡了一長聲，綿綿說是再見，大墩說是開飯。
Dun left: It was lunch. | 是開飯。

stage 4
backdrop 4
narrator hide: Dun sneezed. The sound went down the hill and came back up again. | 大墩打了個噴嚏。聲音滾下山坡，又滾了回來。
Dun left: Ow. | 哎。
Mian right alone: Oh, my dear. Where? | 哎呀，乖乖。哪裡？
Dun left: Nose. | 鼻子。
Tao left: Only once? After a sneeze like that? | 才一下？打了那麼大的噴嚏？
Mian right: Just once. She stung the nose and flew off, quite embarrassed. | 只有一下。牠螫完就很不好意思地飛走了。
Wen left: His nose is growing. Is it supposed to grow? | 他的鼻子在變大。應該會變大嗎？
Mian right: For a day. Then it goes down. Mostly. | 腫一天，然後就消了。大致上。
Wen left: "Mostly" is a very frightening word. | 「大致上」是個很嚇人的詞。
Dun left: Did the queen go in? | 女王進去了嗎？
Mian right: She did! You sneezed her straight into the hive. | 進去了！你一個噴嚏把她打進蜂箱裡。
Tao left: Dun, you're a hero with a very large nose. | 大墩，你是個鼻子很大的英雄。
backdrop 1
narrator: In the dining room Mian rubbed Dun's nose with honey and a cold spoon. | 飯廳裡，綿綿用蜂蜜和冰湯匙替大墩揉鼻子。
Mian right alone: Honey for stings. The bees owe you that much. | 被螫就抹蜂蜜。這是蜜蜂欠你的。
Dun left: It smells nice. | 很香。
Cat right alone: He smells of bees. I shall sit at the other end of the room. | 他身上有蜜蜂味。我要坐到屋子另一頭去。
Wen left: I have been stung as well. | 我也被螫了。
Tao left: Stung where? | 螫到哪裡？
Wen left: Nowhere yet. But I can feel it coming. | 還沒有。但我感覺快了。
Mian right alone: Nobody else gets stung today. I've had a word with them. | 今天不會再有人被螫了。我跟牠們說好了。
Tao left: Stay and teach us how to talk to bees. | 留下來，教我們跟蜜蜂說話吧。
Mian right: Lesson one: bees hate sneezing. Lesson two: bees hate sneezing. | 第一課：蜜蜂討厭噴嚏。第二課：蜜蜂討厭噴嚏。
Dun left: I learned. | 我學會了。
Mian right: You'll be the best beekeeper in the house. Bees trust a gentle giant. | 你會是家裡最好的養蜂人。蜜蜂信得過溫柔大個子。
Dun left: Better than geese do. | 比鵝講理多了。

stage 5
backdrop 4
narrator hide: Bee by bee, the swarm came down to the saucers and drank. | 一隻接一隻，蜂群飛下來喝碟子裡的茶。
Mian right alone: Look at them, lined up like guests at a counter. | 你看，牠們排排站，像櫃檯前的客人。
Tao left: Our first customers with wings. | 我們第一批長翅膀的客人。
Wen left: Forty thousand customers, and not one of them will pay. | 四萬位客人，沒有一位付錢。
Mian right: They'll pay in honey. Bees always settle their bills. | 牠們用蜂蜜付。蜜蜂從不賒帳。
Dun left: The queen. Look. | 女王，你看。
Mian right: She's drinking! Your Highness, I've never seen you so thirsty. | 她在喝！殿下，我從沒見過您這麼渴。
Mian right: Tea with honey from her own hive. She's tasting her own work. | 茶裡是她自家的蜜。她在嚐自己的手藝。
Tao left: Every cook likes that. | 每個廚子都愛這樣。
Yun right alone: What's this, a tea house for insects? | 這是在幹嘛，給蟲開茶館？
Tao left: A tea house for guests, Granny. Very small guests. | 是給客人的茶館，婆婆。很小的客人。
Yun right: Then pour an old woman a cup too. With honey. | 那也給老太婆倒一杯。要加蜂蜜。
narrator: Granny, Mian and the bees drank tea on the roof until the shadows grew long. | 婆婆、綿綿和蜜蜂在屋頂喝茶，喝到影子拉長。
Mian right alone: She's ready to go home now. She came for the tea; she'll go back for the flowers. | 她想回家了。來是為了茶，回去是為了花。
Tao left: Come back any time. Bring the girls. | 隨時回來。帶姑娘們一起。
Mian right: We'll come every spring. Keep the kettle warm. | 我們每年春天都來。壺要熱著。

stage 6
backdrop 6
narrator hide: Over the hill, the orchard was pink and white from one end to the other. | 山那頭的果園，從頭到尾一片粉白。
Dun left: I walked slowly. | 我走得很慢。
Mian right alone: And they followed you every step. Look. | 牠們一步不落地跟著你。你看。
Tao left: They're all over the blossom. Like snow falling upwards. | 牠們全撲到花上，像往上飄的雪。
Wen left: The farmer is running this way. He has a rake. | 果農朝這邊跑來了，拿著耙子。
Mian right: Don't worry. An orchard full of bees is a full orchard. He just doesn't know it yet. | 別擔心。有蜜蜂的果園會結滿果，他還不知道。
Wen left: He is shouting. I believe it is a happy shout. | 他在喊。我想是高興地喊。
Tao left: He says no bees have come for two springs. The trees hardly fruited. | 他說兩年沒蜜蜂來了，樹幾乎不結果。
Mian right: Then the queen chose well. She always knows where she's needed. | 那女王選對了。她總知道哪裡需要她。
Dun left: She ran away to help. | 她是跑來幫忙的。
Mian right: Bees never run away. They run towards. | 蜜蜂從不逃走，牠們是奔向哪裡。
Tao left: Will you leave them here? | 妳要把牠們留在這裡？
Mian right: The farmer says I may keep a hive here. So I'll visit, every spring, when it blooms. | 果農讓我在這放一箱。那我就每年花開時來。
Wen left: Every spring, in blossom. You keep a calendar of flowers. | 每年花開時。妳的日曆是用花記的。
Mian right: The best kind. It's never late. | 最好的日曆。從不遲到。
narrator: Before they left, the farmer gave them a basket of last year's apples, small and sweet. | 臨走前，果農送了一籃去年的蘋果，小小的，很甜。
Tao left: Apples and honey. I know what's for lunch. | 蘋果配蜂蜜。我知道午飯吃什麼了。
Dun left: I'll carry lunch. Even slower. | 午飯我來搬。走得更慢。
