# November on the rooftop: the first frost, hot pots, warm coats and the long nights coming in.
rooftop 3 0

day 0 question 5 reply 7 end 8 award 5 3
A: Granny's coat | 婆婆的外套
B: Dun's old cloak | 大墩的舊斗篷
narrator hide: The first frost came in the night. By evening the roof tiles were white at the edges. | 夜裡下了頭一場霜。到傍晚，瓦邊還是白的。
Tao left: It's cold! I'm fine. I have soup inside me. | 好冷！不過沒事，我肚子裡有湯。
Yun right: Soup is not a coat, child. Read my note again. | 湯不是外套，丫頭。把我的字條再念一遍。
Tao left: "A good warm coat." I know it by heart. I just don't own one. | 「一件好的暖外套。」我背得出來，就是沒有。
Yun right: Then you'll wear mine, or Dun's old cloak. Choose. | 那就穿我的，或者穿大墩的舊斗篷。選吧。
narrator dim: Granny's coat was quilted blue, and smelled of ginger and camphor. | 婆婆的外套是藍色棉襖，有薑和樟腦的味道。
Yun right: It fits you. It always was going to. | 合身。本來就是替你留的。
narrator dim: Dun's cloak reached Tao's ankles twice over. She looked like a tent with a face. | 斗篷拖到腳踝還有餘，阿桃像頂長了臉的帳篷。
Dun left: A warm tent, at least. | 至少是頂暖帳篷。

day 1 question 4 reply 6 end 8 award 3 5
A: Mutton and radish | 羊肉蘿蔔
B: Tofu and cabbage | 豆腐白菜
narrator: Tao dragged the copper pot up the ladder, one rung at a time. | 阿桃把銅鍋一階一階拖上了梯子。
Wen right: You have carried a hot pot onto a roof. In November. Why? | 你把火鍋搬上屋頂。十一月。為什麼？
Tao left: Because the roof is cold and the pot is hot. They'll meet in the middle. | 屋頂冷，鍋子熱，兩邊扯平。
Tao left: First pot of winter! Mutton and radish, or tofu and cabbage? | 入冬第一鍋！羊肉蘿蔔，還是豆腐白菜？
narrator dim: The mutton simmered. Half the street found a reason to walk past the inn. | 羊肉咕嘟咕嘟。半條街都找了理由經過店門口。
Wen right: I shall only have a little. For the numbers. To check them. | 在下只吃一點。核對一下帳。
narrator dim: The tofu drank the broth until it wobbled with pride. | 豆腐吸飽了湯，顫巍巍地很是得意。
Dun right: Tofu's good. Doesn't bite. | 豆腐好。不咬人。
narrator dim: Dun had been bitten by a radish once. Nobody asked how. | 大墩曾被蘿蔔咬過一口。沒人敢問是怎麼回事。

day 2 question 4 reply 7 end 8 award 5 3
A: Sit on Dun's lap | 坐大墩腿上
B: Share the chimney | 跟煙囪分坐
Cat left: My chimney has gone cold. This is a breach of contract. | 我的煙囪涼了。這是違約。
Wen right: The stove is out for cleaning, sir. It will be lit by supper. | 爐子在清，掌櫃。晚飯前會生火。
Cat left: Supper is an hour away. I am freezing now. In fur. | 晚飯還要一個時辰。我現在就凍著，穿著毛凍著。
Wen right: You could sit on Dun's lap, or wait by the chimney with me. | 您可以坐大墩腿上，或和在下一起守煙囪。
narrator dim: The cat climbed onto Dun and sank into him like a stone into dough. | 貓爬上大墩，像石頭沉進麵團裡。
Dun left: ...Don't move. Cat's asleep. | ……別動。貓睡了。
narrator dim: Dun did not move for two hours. Supper came to him. | 大墩兩個時辰沒動。晚飯只好端過去給他。
narrator dim: Wen and the cat sat by the cold chimney, pressed together for warmth. | 文硯和貓挨著冷煙囪，擠在一起取暖。
Cat left: Tell no one we did this. | 這件事不准告訴任何人。

day 3 question 4 reply 6 end 8 award 3 5
A: Bring in the stool | 把凳子收進來
B: Let it be frozen art | 當冰雕留著
narrator: Wen had left his tea on the roof overnight. It was now a cup of ice with a leaf in it. | 文硯昨晚把茶忘在屋頂，如今成了一杯冰。
Wen left: My tea. It has become a small, cold lake. | 我的茶。成了一個小小的冰湖。
Tao right: Look, the stool's frozen to the roof too. It wants to live up here now. | 你看，凳子也凍在屋頂上了。它想搬上來住。
Wen left: Do we pry the stool loose, or call it art and leave it? | 把凳子撬起來，還是當藝術品留著？
narrator dim: Dun pulled. The stool came up with a crack, and a perfect square of frost stayed behind. | 大墩一拔，凳子啪地起來，留下一方白霜。
Cat left: A doormat. For me. How thoughtful. | 門墊。給我的。真貼心。
narrator dim: Wen wrote a little card: "Stool and Tea, Winter. Not for Sitting." | 文硯寫了張小卡片：「凳與茶，冬。請勿就坐。」
Yun left: You've made a museum of your own mess. | 你把自己的爛攤子辦成了展覽。
Wen right: Every museum starts that way, Granny. | 每座展覽館都是這麼開始的，婆婆。

day 4 question 4 reply 6 end 8 award 5 3
A: Sing them loud | 大聲唱
B: Tell the cat a story | 給貓講故事
narrator hide: The sun went down before supper. The first long night of the year had begun. | 太陽還沒等到晚飯就下山了。一年裡的長夜開始了。
Tao left: It's dark already! My stomach says it's midnight. | 天已經黑了！我肚子說現在是半夜。
Dun right: Stomach's wrong. | 肚子錯了。
Tao left: Long nights need something to fill them. Songs, or a story? | 長夜總得填點什麼。唱歌，還是講故事？
narrator dim: Tao sang the noodle song from Willow. She knew three words of it and hummed the rest. | 阿桃唱柳鎮的麵條歌，只記得三個字，其餘用哼的。
Dun right: Good song. Short. | 好歌。很短。
narrator dim: Dun told the cat about a caravan, a snowstorm, and a very brave camel. | 大墩給貓講商隊、暴風雪和一頭勇敢的駱駝。
Cat left: The camel was a cat, I assume. | 那駱駝其實是貓吧，我想。
Dun right: ...Yes. A tabby. | ……對。虎斑的。

day 5 question 4 reply 6 end 8 award 3 5
A: Sweet potatoes | 烤地瓜
B: Chestnuts | 糖炒栗子
narrator: Granny set a brazier on the roof and warmed her hands over it, like an old general. | 婆婆在屋頂擺了個火盆，像老將軍似地伸手烤火。
Yun left: In my day we roasted something on the coals. Every evening. | 我年輕時，每晚都在炭上烤點東西。
Tao right: Sweet potatoes? Chestnuts? Both? Either? Now? | 地瓜？栗子？兩樣都烤？隨便？現在？
Yun left: One. I'm old, not greedy. Sweet potatoes or chestnuts? | 一樣就好。我老，不貪。地瓜還是栗子？
narrator dim: The potatoes came out black outside and gold within. Tao burnt her fingers twice, happily. | 地瓜外黑內金。阿桃燙了兩次手，燙得很開心。
Yun left: Peel it properly. Don't wear it. | 好好剝皮，別吃得滿臉都是。
narrator dim: The chestnuts popped like tiny firecrackers. The cat left the roof in protest. | 栗子爆得像小鞭炮。貓憤而離席。
Wen right: Each one splits at the seam. There is a lesson in that. | 每顆都從縫裡裂開。這裡頭有個道理。
Yun left: The lesson is: eat it while it's hot. | 道理就是：趁熱吃。

day 6 question 4 reply 6 end 7 award 5 3
A: Write the letters | 寫家書
B: Let Lark rest first | 先讓雲雀歇著
Lark left: Summer greetings! Peaches and sunshine to the Hearth Inn! | 夏日問候到！祝暖爐客棧蜜桃滿筐、陽光滿屋！
Wen right: Lark, there is frost on your hat. | 雲雀，你帽子上結霜了。
Lark left: I've been running since July! Barely stopped. Is there soup? | 我從七月跑到現在！幾乎沒停過。有湯嗎？
Wen right: There is soup. Shall we write replies now, or let you warm up first? | 有湯。要馬上寫回信，還是先讓你暖和暖和？
narrator dim: Wen wrote twelve replies, each wishing a happy spring. To be safe. | 文硯寫了十二封回信，封封祝「新春快樂」。
Lark left: Spring! I'll have them there by autumn! | 春天的！我保證秋天送到！
narrator dim: Lark sat by the stove for a whole hour. It was the longest anyone had seen her sit. | 雲雀在爐邊坐了一個時辰。從沒見她坐這麼久。
Lark left: So this is what sitting feels like. Strange. Nice. | 原來坐著是這種感覺。好怪。好舒服。

day 7 question 4 reply 6 end 8 award 3 5
A: Ask Dun | 問大墩
B: Ask the cat | 問貓
narrator: A mitten lay on the roof by the water barrel. One mitten, red, very small. | 水缸邊有一隻手套。一隻，紅色，很小。
Wen left: This belongs to no one here. My hands are of a normal size. | 這不是我們的。在下的手是正常大小。
Tao right: Someone's walking around with one cold hand. That's terrible! | 有人只剩一隻手暖著。太慘了！
Wen left: We could ask Dun, who sees everything, or the cat, who takes everything. | 可以問什麼都看見的大墩，或什麼都叼的貓。
Dun right: Ou's. She came for flour. | 阿藕的。她來借麵粉。
narrator dim: Tao ran the mitten to the ferry herself. Ou said she could have managed. | 阿桃親自把手套送到渡口。阿藕說她自己也找得到。
Cat right: I found it. Finders keep. That is the law of roofs. | 我撿的。撿到就是我的。這是屋頂的規矩。
Wen left: Then we shall knit you one too, and the child gets hers back. | 那給您也織一隻，小姑娘的還她。
Cat right: Red. With a tassel. | 要紅的。帶流蘇。

day 8 question 5 reply 7 end 8 award 5 3
A: Cook for him | 煮給他吃
B: Teach him a dish | 教他一道菜
narrator: The bell at the door rang. A big man with a bigger smile stood in the snow. | 門鈴響了。雪裡站著一個大個子，笑容比個子還大。
Shi left: My fire's been lit fifty years. Thought I'd see how yours is doing. | 我的火燒了五十年。來看看你們的火怎麼樣。
Tao right: Mr Shi! You came all the way from Pine! You must be starving. | 石老爹！您從松鎮一路走來！一定餓壞了。
Shi left: Starving, and nosy. What's your best winter dish? | 餓壞了，也好奇。你們冬天的拿手菜是什麼？
Tao right: Shall I cook it for you, or show you how? | 我煮給您吃，還是教您煮？
narrator dim: Tao made her mutton stew. Mr Shi ate three bowls and said nothing until the third. | 阿桃燉了羊肉。石老爹吃到第三碗才開口。
Shi left: That'll do. That'll do very well. | 行。相當行。
narrator dim: Mr Shi stirred for an hour without once looking at the fire. He didn't need to. | 石老爹攪了一個時辰，眼睛一次也沒看火。不必看。
Shi left: I'll take it home. My fire's never cooked this. It'll be pleased. | 我帶回去。我的火沒燒過這道，它會高興的。

day 9 question 4 reply 6 end 7 award 3 5
A: Hang them in the sun | 掛著曬
B: Pickle them in jars | 醃在罈裡
narrator: Forty white radishes lay on the roof, cleaned and waiting. | 四十根白蘿蔔躺在屋頂上，洗乾淨了，等著。
Wen left: I have counted them. Twice. Forty. We will never eat forty radishes. | 在下數過兩遍。四十根。我們絕對吃不完。
Dun right: I will. Happily. | 我吃得完。很樂意。
Wen left: By spring? Do we dry them on strings, or pickle them in jars? | 開春前嗎？用繩子掛著曬，還是醃在罈子裡？
narrator dim: The radishes hung from the eaves in rows, like a curtain that rattled. | 蘿蔔一排排掛在屋簷下，像一道會響的簾子。
Cat left: I did not approve this décor. | 這種裝潢我沒批准。
narrator dim: Dun carried the jars to the cellar, two in each arm. | 大墩把罈子搬進地窖，一手抱兩個。
Dun right: Forty. By spring. Promise. | 四十根。開春前。說到做到。

day 10 question 4 reply 6 end 7 award 5 3
A: Ice skating | 溜冰
B: Ice fishing | 冰釣
narrator: The pond behind the inn had frozen overnight, smooth as a plate. | 客棧後頭的池塘一夜結冰，平得像只盤子。
Tao left: We should skate on it! Or fish through it! Or both! | 我們去溜冰！或者鑿洞釣魚！或者都要！
Wen right: It is one night old. It is a baby pond. It cannot hold your plans. | 冰才結一晚，還是嬰兒冰，撐不住你那麼多計畫。
Tao left: Then one plan. Skating or fishing? | 那就一個計畫。溜冰，還是釣魚？
narrator dim: Tao skated three feet and sat down. Dun skated one foot and the ice sat down. | 阿桃溜三尺就坐倒了。大墩溜一尺，冰先垮了。
Dun right: Cold. Very cold. | 冷。非常冷。
narrator dim: They fished through a small hole for an hour. They caught one boot. | 他們在小洞前釣了一個時辰，釣上一隻靴子。
Wen right: It is Lu's. He says he has been looking for it since autumn. | 是老鷺的。他說從秋天就在找了。

day 11 question 4 reply 6 end 7 award 3 5
A: Knit a scarf | 織圍巾
B: Knit mittens | 織手套
narrator: Granny came up the ladder with two needles and a ball of wool the size of a cat. | 婆婆拿著兩根針和一團跟貓一樣大的毛線爬上梯子。
Cat left: Is that a rival? | 那是我的對手嗎？
Yun right: It's wool. Sit still. Dun, hold this. Your arms are the right size. | 是毛線。坐好。大墩，拿著，你的手臂剛好。
Yun right: Somebody gets something warm tonight. A scarf, or mittens? | 今晚有人要得到暖和東西。圍巾，還是手套？
narrator dim: The scarf grew long enough to go round Dun twice, or Wen five times. | 圍巾織得夠繞大墩兩圈，或繞文硯五圈。
Wen left: I can see nothing. I am very warm. | 在下什麼都看不見。但很暖。
narrator dim: Granny knitted mittens for everyone. The cat's had no thumbs and four pockets. | 婆婆給每人織了手套。貓的沒拇指，有四個口袋。
Cat left: For my paws. And my secrets. | 放爪子。還有秘密。

day 12 question 4 reply 6 end 7 award 5 3
A: Tell the short story | 講短的
B: Tell the long story | 講長的
narrator hide: Steam rose from every chimney in town. Tao counted them from the roof. | 全鎮的煙囪都冒著熱氣。阿桃在屋頂上一根根地數。
Tao left: Forty-one chimneys. Forty-one suppers. I want to know what's in all of them. | 四十一根煙囪，四十一頓晚飯。每鍋煮什麼呢？
Wen right: I can guess. The baker's is burnt bread. Mr Jin's is money. | 在下猜得到。烤餅鋪燒焦了餅，金老闆家煮錢。
Tao left: Tell me what's in ours, then. The short way or the long way? | 那說說我們家的吧。說短的，還是說長的？
Wen right: Noodles. | 麵。
Tao left: That's the best story I've ever heard. | 這是我聽過最好的故事。
Wen right: Flour, from the mill where the miller once fought a goose, and lost, which— | 麵粉，出自一座磨坊，磨坊主跟鵝打過架，輸了……
narrator dim: By the end of the story, the noodles were ready. | 故事講完，麵也好了。

day 13 question 5 reply 7 end 9 award 3 5
A: Dumplings for lunch | 午餐包餃子
B: A tea break, at least | 起碼喝杯茶
narrator: A gust came over the roof, and behind it a small, loud woman. | 一陣風吹上屋頂，後面跟著個小個子大嗓門的女人。
Tuo left: Little Dun! You've got fat! Good! Winter needs fat! | 小墩！你胖了！好！冬天就要胖！
Dun right: ...Hello, Tuo. | ……駝姐好。
Tuo left: I've got a caravan waiting at the gate. Ten minutes. What have you got? | 我的駝隊在城門等著。十分鐘。有什麼吃的？
Dun right: Lunch, or tea? | 吃飯，還是喝茶？
narrator dim: Dun made forty dumplings in nine minutes. Tuo ate them in one. | 大墩九分鐘包了四十個餃子。駝姐一分鐘吃光。
Tuo left: Ha! Still the fastest hands on the road! | 哈！還是路上手最快的！
narrator dim: They drank one cup of hot tea in silence, the way caravan people do. | 他們默默喝了一杯熱茶，像走商的人那樣。
Tuo left: Good tea. Good boy. Goodbye! | 好茶。好孩子。走啦！
narrator dim: She was gone before the cup was cold. | 杯子還沒涼，人已經沒影了。

day 14 question 5 reply 6 end 7 award 5 3
A: Let him stay | 讓他住下
B: Find him a home | 幫他找家
narrator: A dog had followed Tao home from the market. It had one ear up and one ear down. | 一條狗從市場跟阿桃回家，一耳豎著，一耳垂著。
Cat left: Absolutely not. | 想都別想。
Tao right: He's cold! And he's polite! He hasn't even asked for food. Much. | 牠很冷！而且很有禮貌！都沒怎麼要吃的。
Cat left: I am the landlord. There is no room at the inn. | 我是房東。本店客滿。
Tao right: Granny, can he stay, or shall we find him a home? | 婆婆，牠能住下嗎，還是幫牠找個家？
narrator dim: The dog stayed. By midnight it slept curled round the cat, who permitted it, once. | 狗留下了，半夜圍著貓睡成一圈。貓准了這一回。
narrator dim: The fishmonger took the dog. He said it had a good face for a shop. | 魚販把狗帶走了。說牠長了張適合看店的臉。
Cat left: Fine. But he visits. I'll allow it. | 好吧。但牠要常回來。我准了。

day 15 question 4 reply 6 end 7 award 3 5
A: Red paper | 紅紙
B: Plain white paper | 素白紙
narrator: Wind whistled through a torn window in the attic, playing one long note. | 風從閣樓破窗紙鑽進來，吹出一個長長的音。
Wen left: It has been playing that note since dawn. It is not even a good note. | 從天亮吹到現在。還不是個好聽的音。
Yun right: Paste new paper over it before it learns a second one. | 趁它還沒學會第二個音，快糊上新紙。
Wen left: The red paper from the New Year box, or plain white? | 用年貨箱裡的紅紙，還是素白紙？
narrator dim: The attic glowed red in the lamplight, like a lantern with a roof. | 燈一照，閣樓紅通通的，像一盞帶屋頂的燈籠。
Yun right: Early for New Year. But cheerful. | 過年還早，不過喜氣。
narrator dim: The new white paper let in the moon, and kept out the music. | 新白紙透進月光，擋住了風聲。
Wen left: Silence. At last. I can hear myself fret. | 安靜了。終於。在下聽得見自己在發愁了。

day 16 question 4 reply 6 end 7 award 5 3
A: Shovel it away | 剷掉
B: Make a slide | 做滑梯
narrator hide: Snow had blown off the roof into a drift by the back door, as tall as Wen. | 屋頂的雪被風吹到後門，堆得跟文硯一樣高。
Wen left: I am not short. The snow is tall. | 不是在下矮，是雪高。
Tao right: The back door is stuck. But look, it goes all the way from the roof to the yard! | 後門卡住了。但你看，它從屋頂一路斜到院子！
Wen left: Do we shovel it away, or do you mean what I fear you mean? | 剷掉它，還是你心裡想的正是在下怕的那件事？
narrator dim: Dun shovelled the drift in ten minutes and then, thoughtfully, built a small wall. | 大墩十分鐘剷完了雪，想了想，又砌了一道小牆。
Dun right: For geese. | 防鵝。
narrator dim: Tao went first. Then the cat, by accident. Then Granny, on purpose, twice. | 阿桃先滑，貓失足跟上，婆婆故意滑了兩趟。
Yun right: Don't tell anybody at the guild. | 別跟公會的人說。

day 17 question 4 reply 6 end 8 award 3 5
A: Sugared hawthorns | 糖葫蘆
B: Roast pears | 烤梨
narrator: Xue came up the ladder with frost in her eyebrows and an ice swan under her arm. | 雪兒爬上梯子，眉毛結霜，腋下夾著一隻冰天鵝。
Xue left: A present. It'll keep till March on your roof. | 禮物。放你們屋頂，可以撐到三月。
Tao right: It's beautiful! I have to give you something back. Something sweet. | 好美！我一定要回禮，甜的。
Xue left: I like sweet. What have you got, hawthorns or pears? | 我喜歡甜的。你有什麼？山楂還是梨？
narrator dim: The sugar crackled on the hawthorns like ice on a window. Xue approved. | 山楂上的糖衣脆得像窗上的冰。雪兒點頭稱是。
Xue left: Like biting a sunny winter morning. | 像咬了一口晴朗的冬天早晨。
narrator dim: The pears came from the coals soft and smoky, dripping honey. | 梨從炭裡出來，又軟又香，滴著蜜。
Xue left: Warm food. I forget it exists. I live in an ice town. | 熱的東西。我都忘了有這回事。我住在冰鎮。
Dun right: Take some home. In a coat. | 帶點回去。用外套包著。

day 18 question 4 reply 6 end 8 award 5 3
A: Stir it slowly | 慢慢攪
B: Add more ginger | 多放薑
narrator: Wen had a cold. He lay wrapped on the roof, because he said the air there was "educational". | 文硯感冒了，裹著被躺在屋頂，說空氣「有教化」。
Wen left: I have a fever of exactly one degree. I have checked with three books. | 在下發燒整整一度。查了三本書確認。
Tao right: Books don't cure colds. Ginger soup cures colds. | 書治不了感冒，薑湯才治得了。
Tao right: Shall I stir it slow and gentle, or throw in more ginger? | 要慢慢熬溫和點，還是多放薑？
narrator dim: Tao stirred the pot for an hour, singing. Wen fell asleep before the soup was done. | 阿桃邊唱邊熬。湯還沒好，文硯就睡著了。
Tao right: Then the soup can wait for him. Soup is patient. | 那湯就等他醒。湯很有耐心。
narrator dim: The soup was so hot with ginger that Wen's cold left the house by the chimney. | 湯辣得要命，文硯的感冒從煙囪逃走了。
Wen left: Cured. Also, I can no longer taste anything. | 好了。還有，在下什麼味道都嚐不出來了。
Yun right: Welcome to my club. | 歡迎加入我的行列。

day 19 question 4 reply 6 end 7 award 3 5
A: Count them all | 一根根數
B: Just keep them | 留著就好
narrator: Icicles hung from the eaves like a row of glass teeth. | 冰柱掛在屋簷，像一排玻璃牙齒。
Cat left: The roof has grown teeth. I find this threatening. | 屋頂長牙了。我覺得受到威脅。
Wen right: They are only icicles, sir. I could count them for the accounts. | 只是冰柱，掌櫃。在下可以數一數，記進帳裡。
Cat left: Will counting make them friendlier? Count them, or leave them be? | 數了它們會比較友善嗎？數，還是不管？
narrator dim: Wen counted a hundred and six. Then one fell, and he had to start again. | 文硯數到一百零六。掉了一根，只好從頭數。
Wen right: A hundred and five. The books must be kept. | 一百零五。帳目要清楚。
narrator dim: The icicles chimed softly in the wind all evening, like a shop of tiny bells. | 冰柱整晚在風裡輕輕響，像一間賣小鈴鐺的鋪子。
Cat left: I retract my complaint. They may stay. | 我撤回抗議。准它們留下。

day 20 question 4 reply 6 end 7 award 5 3
A: Ask his secret | 問他秘訣
B: Bet him a bowl | 跟他賭一碗
narrator: Luo from Cloud had walked all day through the fog to reach the roof. | 雲鎮的螺叔穿了一整天的霧走上屋頂。
Luo left: I brought my snail broth. In a jar. Sealed three times. | 我帶了螺螄湯，裝在罈子裡，封了三層。
Wen right: I can still smell it. From here. With my cold. | 在下隔著感冒也聞得到。從這裡就聞得到。
Luo left: That's winter strength. Want to know my secret, or want to bet on it? | 這是冬天的勁道。想知道秘訣，還是想打賭？
Luo left: The secret is: I never open the lid when guests are near. Then I do. | 秘訣是：客人靠近時絕不開蓋。然後突然打開。
narrator dim: He opened it. Three pigeons fell off the next roof. | 他打開了。隔壁屋頂掉下三隻鴿子。
Tao right: One bowl each. Whoever finishes first picks tomorrow's lunch! | 一人一碗。誰先吃完，誰決定明天午餐！
narrator dim: Tao won. Tomorrow's lunch was more snail broth. Luo wept with joy. | 阿桃贏了。明天午餐還是螺螄湯。螺叔喜極而泣。

day 21 question 4 reply 6 end 7 award 3 5
A: Sweep the path | 掃出小路
B: Leave the prints | 留著腳印
narrator hide: In the morning there were prints all over the snowy roof. Small ones, in loops. | 早上，雪白的屋頂滿是小腳印，一圈一圈的。
Wen left: Someone has been dancing on the roof at night. | 有人半夜在屋頂跳舞。
Cat right: I was patrolling. Patrols loop. That's how you know they're thorough. | 我在巡邏。巡邏就是繞圈。這樣才周到。
Wen left: Sir, shall I sweep a path for your patrol, or leave the prints? | 掌櫃，要給您掃條巡邏路，還是留著腳印？
narrator dim: Wen swept a tidy path round the roof. The cat walked it once, then went across the snow. | 文硯掃出一條整齊小路。貓走一趟，又踩進雪裡。
Cat right: Paths are for guests. | 路是給客人走的。
narrator dim: The prints froze overnight, and stayed till February like a map of a small kingdom. | 腳印一夜凍住，留到二月，像小王國的地圖。
Cat right: My kingdom. Note the borders. | 我的王國。注意邊界。

day 22 question 5 reply 7 end 8 award 5 3
A: Hire him for winter | 冬天雇他
B: Just feed him | 請他吃飯
narrator: Someone was shivering behind the chimney. It was a small boy with a large nose. | 煙囪後面有人在發抖。一個小男孩，鼻子很大。
Flea left: I wasn't stealing. I was smelling. Your stew is very loud. | 我沒偷。我在聞。你們的燉菜味道好大聲。
Tao right: Flea! You came all this way in that thin jacket? | 小跳蚤！你穿這麼薄一路走來？
Flea left: It's my only one. It was somebody else's first. | 就這一件。原本還是別人的。
Tao right: Then do you want work for the winter, or just supper? | 那你要冬天在這兒幹活，還是只吃頓飯？
narrator dim: Flea tasted every pot and named every missing spice. He was never wrong. | 小跳蚤嚐遍每一鍋，說出每道菜缺的料，從沒錯過。
Flea left: Wages in stew. And a coat. A real one. | 工錢用燉菜付。再加一件外套。真的外套。
narrator dim: Flea ate three bowls and left with Dun's second-best scarf round his neck twice. | 小跳蚤吃了三碗，走時圍著大墩的舊圍巾。
Dun right: Given. Not stolen. | 送的。不是偷的。

day 23 question 4 reply 6 end 8 award 3 5
A: Moss green | 苔綠
B: Persimmon orange | 柿子橘
narrator: Granny had bought a roll of new cloth for Tao's winter coat. Now came the colour. | 婆婆買了一匹新布，要給阿桃做冬衣。剩下挑顏色。
Yun left: Moss green is sensible. Persimmon orange is foolish. I like both. | 苔綠穩重，柿子橘輕狂。兩種我都喜歡。
Tao right: Which one hides soup stains better? | 哪一種比較看不出湯漬？
Yun left: Neither. You'll spill on both. Pick the one you'll be happy to spill on. | 都看得出。你兩種都會潑。挑一個潑了也開心的。
narrator dim: The green coat made Tao look serious, until she smiled, which was always. | 綠外套讓阿桃很穩重，直到她笑。她老在笑。
Wen right: You look like a cabbage who is also a general. | 你像一棵當了將軍的白菜。
narrator dim: In the orange coat Tao could be seen from three streets away. | 穿上橘外套，阿桃在三條街外都看得見。
Yun left: Good. Now I'll never lose you. | 好。這下我再也不會丟了你。
Tao right: You were the one who got lost! | 明明是您自己走丟的！

day 24 question 4 reply 6 end 7 award 5 3
A: Put on a stew | 燉一鍋
B: Keep the stove low | 爐火小一點
narrator: The coal cart was late. There were six lumps left, and a long night ahead. | 運煤車遲到了。只剩六塊煤，長夜才剛開始。
Wen left: Six lumps. I have made a schedule. Each lump has a job. | 六塊。在下排了時間表。每塊都有任務。
Dun right: Lump four is lazy. | 第四塊很懶。
Wen left: We can spend them on a stew now, or keep the stove low all night. | 可以現在燒來燉一鍋，或整晚留著小火。
narrator dim: They burned three lumps at once. The stew was so good the neighbours brought coal for it. | 一次燒了三塊，燉出一鍋好湯，鄰居紛紛拿煤來換。
Wen left: The schedule has been improved. By soup. | 時間表被改良了。被湯。
narrator dim: They sat close round the low red glow, four of them and the cat, and talked till late. | 四個人加一隻貓圍著小紅火，聊到很晚。
Dun right: Warm enough. | 夠暖了。

day 25 question 4 reply 6 end 7 award 3 5
A: Dun plays it | 大墩來吹
B: Wen plays it | 文硯來吹
narrator: In the attic box Dun had found a bamboo flute with a crack in it. | 大墩在閣樓箱子裡翻出一支有裂縫的竹笛。
Yun left: My husband's. He played it on this roof every winter. Badly. | 我老伴的。他每年冬天都在屋頂吹。吹得很爛。
Tao right: Someone should play it again. Badly is fine! | 總該有人再吹一次。吹爛也沒關係！
Yun left: Then who? Dun, with his big hands, or Wen, who reads music? | 那誰來？手大的大墩，還是識譜的文硯？
narrator dim: Dun blew one note, low and long, like a cow in a snowfield. | 大墩吹了一個音，又低又長，像雪地裡的一頭牛。
Yun left: That's it. That's exactly how he played. | 就是這樣。他就是這麼吹的。
narrator dim: Wen played a proper tune, reading from a book, every note right and slightly nervous. | 文硯照譜吹了首正經曲子，音音都對，音音都緊張。
Yun left: Too good. Play it worse next year. | 太好了。明年吹爛一點。

day 26 question 5 reply 6 end 7 award 5 3
A: Write down the recipe | 把食譜寫下來
B: Learn it by heart | 用心記住
narrator hide: The night was clear and hard, and every star seemed to have been polished. | 夜空晴朗又冷硬，每顆星星都像擦過一樣。
Yun left: When I was young my mother made a soup on nights like this. Nine roots. | 我小時候，這種夜裡我娘會煮一鍋湯。九種根莖。
Tao right: Nine! Can you still remember them? | 九種！您還記得嗎？
Yun left: Seven. The other two I'll know when I taste them. If I taste them. | 記得七種。另外兩種要嚐了才知道。如果還嚐得到。
Tao right: Then let's cook it. Shall I write it down, or learn it by heart? | 那我們來煮。我要寫下來，還是背起來？
narrator dim: Wen wrote the recipe in his finest hand, with a question mark for each missing root. | 文硯工整地寫下食譜，缺的兩樣畫上問號。
narrator dim: Tao cooked it twice that week, until her hands knew it without her. | 那個星期阿桃煮了兩次，煮到手比腦子先記住。
Yun left: The eighth one's a parsnip. I'd forgotten. Good girl. | 第八種是防風根。我都忘了。好孩子。

day 27 question 4 reply 6 end 7 award 3 5
A: Go and help them | 去幫忙
B: Send up some tea | 送茶過去
narrator: Next door, a roof had lost tiles in the wind. The neighbours were up on it, shivering. | 隔壁的屋頂被風掀了瓦，鄰居們站在上面發抖。
Cat left: Another roof. Poorly run. I could have told them. | 又一個屋頂。管理不善。我早就料到。
Dun right: Cold up there. | 那邊很冷。
Tao left: Shall we go over and help, or send them up something hot? | 我們過去幫忙，還是送點熱的過去？
narrator dim: Dun passed tiles up with one hand like a man handing round biscuits. It was done by dark. | 大墩單手遞瓦，像在發餅乾。天黑前就補好了。
Cat left: Tell them I supervised. | 跟他們說是我督工的。
narrator dim: Tao sent a kettle across on a rope between the roofs. It arrived with only one spill. | 阿桃用繩子把茶壺滑過兩個屋頂，只灑了一次。
Tao left: The first tea delivered by air! Lark would be jealous. | 史上第一壺空運茶！雲雀會嫉妒的。

day 28 question 4 reply 6 end 7 award 5 3
A: Open it now | 現在打開
B: Wait for New Year | 等到過年
narrator: A parcel came from Canal, tied with string in very neat knots. | 運河鎮寄來一個包裹，繩結打得極為整齊。
Wen left: My mother's knots. I'd know them anywhere. She ties them to be sure I'm patient. | 是家母的結。她打這種結，是要考在下的耐心。
Tao right: It's soft! It's a coat! It's definitely a coat. Open it! | 軟的！是外套！一定是外套。快拆！
Wen left: Now, or on New Year's Day, as she would expect? | 現在拆，還是像她期望的那樣，等到元旦？
narrator dim: Inside was a padded coat and a note: "I knew you'd open it early. Wear it." | 裡面是件棉袍和字條：「就知道你會先拆。穿上。」
Wen left: She misses nothing. Nothing. | 她什麼都料得到。什麼都。
narrator dim: Wen put the parcel on the shelf. Every evening he looked at it and sighed. | 文硯把包裹放上架子，每晚看著它嘆氣。
Wen left: Patience is a virtue. It is also freezing. | 耐心是美德。也很冷。

day 29 question 4 reply 6 end 7 award 3 5
A: Stay up for it | 熬夜等
B: Sleep and guess | 睡覺猜
narrator hide: The last evening of November. The sky was low, grey and soft, full of something. | 十一月最後一晚。天又低又灰，像裝滿了東西。
Yun left: Snow by morning. My knees say so, and my knees are never wrong. | 天亮前會下雪。我的膝蓋說的，我的膝蓋從沒錯過。
Tao right: The first real snow! I want to see it start. | 第一場真正的雪！我想看它開始下。
Yun left: Then stay up and watch for it, or sleep, and see what it's done. | 那就熬夜等，或者去睡，醒來看它做了什麼。
narrator dim: Tao stayed up until the first flake landed on her nose at two in the morning. | 阿桃一直等到半夜兩點，第一片雪落在她鼻尖上。
Tao right: Hello, winter. I've got soup. | 冬天你好。我有湯。
narrator dim: In the morning the whole town was white, and the cat was a small grey hill. | 早上全鎮都白了，貓成了一座灰色的小山丘。
Cat left: Nobody speak to me until it's gone. | 雪化之前，誰都別跟我說話。
