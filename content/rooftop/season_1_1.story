# Summer on the rooftop, June: the plum rains, melons in the well, storms and the longest evenings.
rooftop 1 1

day 0 question 4 reply 6 end 7 award 3 5
A: Tell a story | 講個故事
B: Count the drips | 數雨滴
narrator hide: The plum rains had come. Everybody sat under the oiled cloth, listening. | 梅雨來了。大家坐在油布底下聽雨。
Tao left: It's like being inside a drum. A very slow drum. | 像坐在鼓裡面。一面敲得很慢的鼓。
Wen right: My socks have been damp since Tuesday. I have begun to think of them as family. | 我的襪子從初二濕到今天。都快成家人了。
Dun left: Rain is good. Nothing to carry. | 下雨好。沒東西要搬。
Yun right: When I was a girl, it rained forty days, and we cooked on the roof under a door. | 我小時候雨下了四十天，我們頂著門板做飯。
Tao left: Whose door? | 誰家的門板？
Wen right: One hundred and eleven, one hundred and twelve... Tao, you moved. | 一百一十一，一百一十二……阿桃，你動了。
Tao left: The drips don't care. They start again by themselves. | 雨滴才不管，它們自己會重新開始。

day 1 question 3 reply 5 end 7 award 5 3
A: Halves, with spoons | 切半用勺挖
B: Slices for everyone | 切片分著吃
narrator hide: Dun wound up the well rope. At the end of it, dripping, came a melon. | 大墩搖起井繩，繩子尾端吊上來一顆濕淋淋的西瓜。
Tao left: It's been down there since breakfast. It's the coldest thing in the city! | 它從早飯就泡在井裡了。全城最涼的就是它！
Wen right: How shall it be divided? I will not see this inn split over a melon. | 怎麼分？我可不想看客棧為一顆瓜分家。
narrator dim: Two halves, two spoons. Tao and Dun dug to the middle and met in it. | 切成兩半，兩把勺。阿桃和大墩挖到中間，碰頭了。
Dun right: Your half. | 這是你那半。
narrator dim: Eight slices, like a fan. Wen measured each with a ruler. | 切成八片，排成一把扇。文硯拿尺量了每一片。
Wen right: They are equal to a hair. Nobody may complain. | 每片分毫不差。誰也不許抱怨。
Cat right: The rind was mine. I complain. | 瓜皮本來是我的。我抱怨。

day 2 question 4 reply 6 end 8 award 3 5
A: Keep them in a jar | 收進罐子
B: Give them to Ma | 送給麻大夫
narrator hide: Tao came up with her apron pocket full of little brown ghosts. | 阿桃上來，圍裙口袋裡裝滿了褐色的小殼。
Tao left: Cicada shells! From the plane tree. They left their coats behind. | 知了殼！梧桐樹上撿的。牠們把外套留下了。
Wen right: Very sensible. In this heat I would leave my coat, and possibly my skin. | 很明智。這麼熱，我也想脫掉外套，連皮一起。
Dun right: Forty-one. And a half. | 四十一個半。
Tao left: We'll keep them, and every summer we'll see whose coat grew bigger. | 留著，每年夏天比一比，誰的外套長大了。
Yun right: A jar of coats. Put it next to my jar of buttons. | 外套罐。放在我的鈕扣罐旁邊。
narrator dim: They sent the shells to Doctor Ma, who makes them into medicine for sore throats. | 知了殼寄給麻大夫，做成治喉嚨痛的藥。
Wen right: So next year the cicadas will be hoarse. | 所以明年的知了會啞。
Tao left: Poor things. They'll have to sing quieter. | 好可憐。牠們只好小聲唱了。

day 3 question 4 reply 6 end 7 award 5 3
A: With a spoon | 用勺子
B: With her hands | 用手捧著
Fu right: Miss Lan wished to see the famous roof. And also, I am told, to eat. | 蘭小姐想看看有名的屋頂。聽說，還想吃東西。
Lan right: A melon. A whole cold one. I used to eat nothing, now I'm making up for it. | 西瓜，一整顆涼的。我以前不吃東西，現在補回來。
Tao left: Sit here. The best tile, where the breeze comes. | 坐這兒。最好的一塊瓦，有風吹過。
Fu right: And how will the young lady eat it? | 小姐要怎麼吃？
Lan right: A silver spoon. Slowly. Like a lady. | 一把銀勺，慢慢吃。像個小姐。
Fu right: Very good, miss. You have only got seeds on your chin twice. | 很好，小姐。下巴才沾了兩次瓜子。
narrator dim: Lan held the slice in both hands and vanished into it, up to the ears. | 蘭小姐雙手捧著瓜，整張臉埋了進去，直到耳朵。
Fu right: I shall write to her father that she ate. I shall leave out the ears. | 我會寫信告訴老爺她吃了。耳朵的事就不提了。

day 4 question 3 reply 5 end 6 award 3 5
A: Brush the cat | 替貓梳毛
B: Leave it to blow | 讓風吹走
narrator hide: Warm wind blew over the roof, and with it went clouds of cat fur. | 暖風吹過屋頂，帶走一團團貓毛。
Cat left: I am changing into my summer coat. It is a private matter. | 我在換夏裝。這是私事。
Wen right: There is cat in my tea. There is cat in the ledger. | 我茶裡有貓。帳本裡也有貓。
narrator dim: Tao brushed the cat until there was enough fur for a second, smaller cat. | 阿桃梳呀梳，梳下的毛夠做一隻小貓了。
Cat left: Don't let that one near my tile. | 別讓那隻靠近我的瓦。
narrator dim: The fur sailed over the street. The sparrows lined their nests with it, grateful. | 貓毛飄過大街，麻雀撿去鋪窩，很是感激。
Cat left: Everyone in this street now lives in a house of mine. | 這條街的人，現在都住在我的房子裡了。

day 5 question 4 reply 6 end 7 award 5 3
A: Play hide-and-seek | 捉迷藏
B: Fold them neatly | 摺整齊
narrator hide: Every sheet in the inn was drying on the roof, in long white rows. | 客棧的床單全晾在屋頂上，一排排白白的。
Tao left: It's like walking through clouds, only wetter. | 像在雲裡走，只是濕一點。
Wen right: They'll be dry in an hour. In this heat, so shall I. | 一個時辰就乾了。這麼熱，我也是。
Dun left: Hide. I'll count. | 躲吧。我數。
narrator dim: Dun counted to ten. Tao was behind a sheet, her feet showing. Wen was behind the cat. | 大墩數到十。阿桃露著腳，文硯躲在貓後面。
Dun left: Found you both. | 兩個都找到了。
narrator dim: They folded every sheet into a tidy square, and Wen stamped each corner. | 每條床單都摺成方塊，文硯在每個角上都蓋了印。
Yun right: The sheets have been audited. Now I've seen everything. | 床單都查過帳了。我這輩子算開眼了。

day 6 question 4 reply 6 end 7 award 8 8
A: Count the thunder | 數雷聲
B: Hide under the table | 躲到桌下
narrator hide: A storm came over the hills, dark blue and grumbling, like a cook with no onions. | 暴風雨翻山而來，嘟嘟囔囔，像個沒蔥的廚子。
Wen right: We should go inside. Lightning likes roofs, and scholars, and I am both. | 該進屋了。閃電愛屋頂，也愛書生，我兩樣都是。
Tao left: Just one more flash! It makes the whole city go white. | 再看一道！一閃，全城都白了。
Dun left: It's coming. | 來了。
Tao left: One, two, three... boom! Three counts away. It's over the bridge. | 一，二，三……轟！三下遠，在橋那邊。
Wen right: Then it will not eat us before supper. Probably. | 那晚飯前它吃不到我們。大概吧。
narrator dim: Everybody got under the table, including the cat, who said it had been there first. | 大家都鑽到桌下，連貓也是，牠說牠先到的。
Cat left: Nobody move. My tail is between two people. | 都別動。我的尾巴夾在兩個人中間。

day 7 question 3 reply 5 end 7 award 8 8
A: Carve a goose | 雕一隻鵝
B: Crush it for drinks | 打碎做冰飲
narrator hide: Xue arrived with a block of ice wrapped in straw and nine blankets. | 雪兒來了，帶著一塊冰，裹著稻草，還有九條毯子。
Xue right: From Snow! It was as big as a door when I started. Now it's a window. | 從踏雪廬來的！出發時像扇門，現在只剩扇窗。
Tao left: What shall we do with it before it's a cup? | 趁它變成一杯之前，拿它做什麼？
narrator dim: Xue carved a goose in a few strokes. It was so lifelike that Dun left the roof. | 雪兒幾刀雕出一隻鵝。太像了，大墩下了屋頂。
Dun right: Tell me when it's melted. | 化了叫我。
narrator dim: They crushed the ice with the rolling pin and poured plum syrup over every bowl. | 擀麵杖把冰敲碎，每碗都淋上梅子糖漿。
Xue right: Worth carrying for a month. Ask me again in winter, though. | 扛了一個月，值了。不過冬天再問我一次。
Wen left: My teeth have stopped. I think I have a cold head. | 我的牙停了。我想我的頭凍住了。

day 8 question 4 reply 6 end 8 award 8 8
A: Bamboo rice | 竹筒飯
B: Bamboo for the panda | 竹子給熊貓
narrator hide: Kong from the monastery came up the ladder, and behind him came his neighbour. | 寺裡的空師父爬上梯子，後面跟著他的鄰居。
Kong right: I brought you bamboo. He brought himself. We walked for nine days. | 我帶了竹子給你們。牠帶了牠自己。走了九天。
narrator dim: The panda sat on the roof's ridge, and the roof sagged a little and respectfully. | 熊貓坐上屋脊，屋頂恭敬地沉了一沉。
Tao left: Bamboo! Now, what do we do with it? | 竹子！要拿來做什麼呢？
Tao left: Rice in the bamboo, over the coals, till it smells like a forest! | 米裝進竹筒，放炭上烤，烤到有樹林的香味！
Kong right: Good. The monastery way. We eat, and the bamboo watches. | 好。寺裡的吃法。我們吃，竹子看著。
narrator dim: The panda ate a bamboo stalk, then another, then the broom. | 熊貓吃了一根竹子，又一根，接著吃了掃把。
Kong right: He is thanking you. | 牠在謝你們。
Yun left: Thank him for the broom. It was Wen's turn to sweep. | 替我謝謝牠的掃把。今天輪到文硯掃地。

day 9 question 3 reply 6 end 7 award 5 3
A: Give them names | 替它們取名
B: Sing to them | 唱歌給它們聽
narrator hide: Along the edge of the roof stood six clay pots, and in each was a small cucumber plant. | 屋簷邊擺了六個陶盆，每盆種著一小株黃瓜。
Tao left: My garden! By the end of summer, we'll have cucumbers from the sky. | 我的菜園！到夏末，我們就有天上來的黃瓜了。
Wen right: That one is leaning on the drainpipe. It wants to leave. | 那株靠在水管上。它想走了。
Tao left: That's Little Crunch. The tall one's Dun. The one that worries is Wen. | 這是小脆。高的叫大墩。愛操心的那株叫文硯。
Wen right: It doesn't worry. It's wilting. | 它不是操心，是蔫了。
Tao left: Water it, then. Wen, take care of yourself. | 那就澆水。文硯，照顧好你自己。
narrator dim: Tao sang them a noodle-shop song. Dun hummed the low part. | 阿桃唱了一首麵店小調給它們聽。大墩哼低音。
Yun right: They're cucumbers, not guests. Though they do pay better than some. | 它們是黃瓜，不是客人。不過比有些客人爽快。

day 10 question 4 reply 6 end 7 award 3 5
A: Cushions for all | 人人一個墊子
B: One for the cat | 一個給貓
Ling right: Cushions! From Lake. Pan said to bring them. He said it in fish. | 墊子！湖心帶來的。老潘叫我帶，用魚話說的。
Tao left: What does that sound like? | 魚話怎麼說？
Ling right: Like this. Bloop. And a look. | 像這樣：啵。再加一個眼神。
Yun left: I still have the one you gave me last year. I sit on it to complain. | 你去年給我的那個我還留著。我坐在上面抱怨。
Ling right: A cushion for every seat! Roofs are hard on bottoms. | 每個座位一個墊子！屋頂最傷屁股。
Wen left: Mine is stuffed with rice husks. It rustles when I think. | 我的塞的是稻殼。我一想事，它就沙沙響。
narrator dim: The cat took one cushion, then the second, and made a tower. | 貓拿了一個墊子，又拿了第二個，疊成一座塔。
Ling right: Pan does the same. He's always at the top of the pile. | 老潘也這樣。總是睡在最上面。

day 11 question 4 reply 7 end 7 award 5 3
A: Eat them up here | 在屋頂吃
B: Eat downwind | 到下風處吃
narrator hide: A smell came up the street before its owner: strong, sour and glorious. | 一股味道比人先到：又衝，又酸，又壯觀。
Luo right: Snail noodles from Cloud! I carried the broth in a sealed jar. Then I opened it. | 白雲間的螺螄粉！湯封在罈裡帶來，後來我打開了。
Tao left: Oh, that's wonderful. Wen, come back! | 噢，太香了。文硯，回來！
Wen right: I am at the far end of the roof, breathing through my sleeve. | 我在屋頂另一頭，隔著袖子呼吸。
Tao left: Bowls round! Up here it goes straight to the stars. | 每人一碗！在屋頂上，味道直接飄上天。
narrator dim: Somewhere below, the neighbours shut every window at once. | 樓下，鄰居家的窗戶一齊關上了。
Luo right: Good. They'll come tomorrow, asking. Everyone does. | 很好。他們明天會來問的。每個人都會。
Dun right: I'll carry the bowls round to where the wind blows away from the street. | 我把碗端到下風處，味道就不飄到街上。

day 12 question 4 reply 5 end 7 award 3 5
A: Write before dawn | 天亮前寫
B: Write in water | 用水寫字
Wen right: My ink dries on the brush before it reaches the paper. | 我的墨還沒碰到紙，就在筆上乾了。
Tao left: So write faster! | 那就寫快點！
Wen right: The brush only knows one speed. Careful. | 這支筆只有一種速度：小心。
Dun left: What will you do? | 那你怎麼辦？
Wen right: I shall rise before dawn, when the ink is still asleep. | 我要天亮前起來，趁墨還在睡。
Wen right: I shall write on the tiles in water. The poem dries as I finish it. | 我用水在瓦上寫字。寫完，詩就乾了。
Tao left: Then read it to us quickly! | 那快點念給我們聽！
Wen right: Gone. It was about how short summer is. It was very good. | 沒了。寫的是夏天有多短。寫得很好。

day 13 question 3 reply 5 end 6 award 5 3
A: Dim the lantern | 把燈調暗
B: Let the cat hunt | 讓貓去撲
narrator hide: The roof lantern was lit, and every moth in the street came to sit round it. | 屋頂的燈籠一亮，全街的飛蛾都圍了過來。
Cat left: They are inviting me. I can tell. | 牠們在邀請我。我看得出來。
Wen right: They are inviting the lantern. You were not on the list. | 牠們邀請的是燈籠。名單上沒有你。
narrator dim: Tao turned the lantern low. The moths went off, disappointed, to the tailor's. | 阿桃把燈調暗。飛蛾悻悻地飛去了裁縫家。
Yun right: Now we can see the stars. They were there all along. | 這下看得見星星了。它們一直都在。
narrator dim: The cat leapt, twisted, and landed in the rain barrel. Every moth stayed. | 貓一躍，一扭，掉進了雨水桶。飛蛾一隻沒少。
Cat left: I meant to. It's very hot. | 我是故意的。天太熱了。

day 14 question 4 reply 6 end 7 award 3 5
A: Catch a hat | 釣頂帽子
B: Catch a supper | 釣頓晚飯
narrator hide: Lu sat on the edge of the roof and dropped a line, with no hook, into the street. | 老鷺坐在屋簷邊，放下一條沒鉤的線，垂到街上。
Lu right: The river is too crowded tonight. I came to fish here instead. | 今晚河上人太多，我來這兒釣。
Tao left: What's biting, down there? | 下面有什麼上鉤？
Lu right: Choose. I always catch what I'm waiting for. | 你挑。我等什麼，就釣到什麼。
narrator dim: A man walked by. His hat caught on the line, and rose gently up to the roof. | 一個人走過，帽子掛上了線，輕輕升上了屋頂。
Lu right: A fine hat. I'll let it go again. They're better in the wild. | 好帽子。我放它回去。它在外頭比較好。
narrator dim: The noodle seller looked up, laughed, and tied a bowl to the end of the line. | 賣麵的抬頭一看，笑了，在線頭綁上一碗麵。
Lu right: A fine catch. Not as fine as the captain, but fine. | 好收穫。比不上船長，但很好。

day 15 question 3 reply 5 end 7 award 5 3
A: Salt the melon | 西瓜撒鹽
B: Salt the cucumbers | 黃瓜醃鹽
narrator hide: Old Hai from Harbor came up with a little bag of sea salt and a wide smile. | 海港的海伯上來了，帶著一小袋海鹽，笑得很開。
Hai right: Summer salt. The sun makes it, I only wait. Try it on melon. | 夏天的鹽，太陽曬的，我只管等。撒在西瓜上試試。
Wen left: Salt on a melon? That is like sugar on a ledger. | 西瓜撒鹽？那跟帳本撒糖一樣。
Tao left: Oh! It makes it sweeter! Hai, how does that work? | 噢！更甜了！海伯，這是為什麼？
Hai right: Same as with people. A little bitter, and the sweet shows up. | 跟人一樣。苦一點，甜才顯出來。
narrator dim: By morning the cucumbers in the jar were crisp, salty and gone. | 到了早上，罈裡的黃瓜又脆又鹹，也吃光了。
Hai right: That's the way with Harbor salt. It never lasts long at a good table. | 海港的鹽就這樣，好飯桌上從不久留。
Dun left: Good salt. | 好鹽。

day 16 question 4 reply 6 end 7 award 3 5
A: Let her do it | 讓她自己剝
B: Race her | 跟她比賽
narrator hide: Ou from Lotus came with an armful of lotus pods, and would not let anybody carry them. | 荷香的阿藕抱著一大把蓮蓬來了，誰幫忙都不讓。
Ou right: Lotus seeds. Fresh. I'll shell them. Don't help. | 蓮子。新鮮的。我來剝。別幫忙。
Tao left: I won't. I'll sit on my hands. | 我不幫。我坐在手上。
Wen right: Ten years old, and already better at refusing help than Granny. | 才十歲，拒絕幫忙比婆婆還拿手。
Yun left: Nobody's better than me at that. Let her. | 這事誰也比不過我。讓她剝。
narrator dim: Ou shelled them all, took out every bitter green heart, and gave Granny the first. | 阿藕剝完，挑掉每顆苦心，第一顆給了婆婆。
Tao left: Race you! Go! | 來比賽！開始！
narrator dim: Ou won by eleven seeds. Tao had eaten eleven seeds. | 阿藕贏了十一顆。阿桃吃了十一顆。

day 17 question 3 reply 5 end 6 award 5 3
A: Two mats for Dun | 大墩兩張蓆
B: Dun curls up | 大墩縮著睡
narrator hide: Tao unrolled the new bamboo mats. They were cool as river stones. | 阿桃鋪開新竹蓆，涼得像河裡的石頭。
Tao left: Mats! Lie on them and summer goes away! | 竹蓆！躺上去，夏天就走了！
Dun right: Mine stops at my knees. | 我的只到膝蓋。
Tao left: Two, end to end! Dun, lie down. | 兩張接起來！大墩，躺下。
Dun right: Now I'm cool all the way down. | 現在涼到腳底了。
narrator dim: Dun curled up like a very large cat. The cat watched, and took notes. | 大墩縮成一隻很大的貓。貓看著，做了筆記。
Cat left: He has the shape right. He's missing the dignity. | 姿勢對了。就是少了點威嚴。

day 18 question 4 reply 6 end 7 award 3 5
A: Pots and pans | 鍋碗瓢盆
B: Just listen | 靜靜聽
narrator hide: Rain again, but warm, and soft, and only a little of it. | 又下雨了，暖暖的，輕輕的，只有一點點。
Tao left: Listen! The rain on the tiles sounds like frying. | 你聽！雨打瓦片，像在煎東西。
Wen right: Everything sounds like frying to you. | 在你聽來，什麼都像在煎東西。
Dun left: Everything does. | 什麼都像。
narrator dim: Tao set out pots and bowls. Each drip rang a different note. Dun kept time with a ladle. | 阿桃擺出鍋碗，每滴雨一個音，大墩拿勺打拍子。
Yun right: Very good. Now can we eat out of the band? | 很好。現在可以拿樂隊吃飯了嗎？
narrator dim: They listened until the rain stopped, and then listened to the quiet. | 他們一直聽到雨停，又聽了一會兒安靜。
Wen right: That was the best part. It had no frying in it at all. | 這段最好。一點煎東西的聲音都沒有。

day 19 question 3 reply 6 end 7 award 5 3
A: Keep the fire in | 守住爐火
B: Let it rest a night | 讓火歇一晚
narrator hide: Old Shi came from Pine, carrying a covered pot of coals, tenderly, as if it were a baby. | 松風館的石老爹來了，捧著一罐炭火，像抱著娃娃。
Shi right: My fire. Fifty years, and I couldn't leave it at home in a summer like this. | 我的火。五十年了，天再熱，也不能把它留在家。
Tao left: It must be hot to carry! | 捧著一定很熱吧！
narrator dim: They set it by the chimney. Shi sat beside it, sweating, very happy. | 火罐放在煙囪邊，石老爹守著，滿頭汗，很高興。
Shi right: A fire has to be tended, even when nobody wants it. Like an old man. | 火要有人照顧，就算沒人需要它。跟老頭子一樣。
Tao left: We want you both. Dun, tea! | 我們兩個都要。大墩，上茶！
Shi right: Rest? The fire? I have never thought of that. | 讓火歇歇？我從沒想過。
narrator dim: He banked it low, under ash, and for the first time in fifty years he slept all night. | 他把火用灰蓋低，五十年來，頭一回睡了整夜。

day 20 question 4 reply 6 end 7 award 3 5
A: A third supper | 第三頓晚飯
B: Stay up to the end | 守到天黑
Wen right: Today is the longest day of the year. The sun has been up for a very long time. | 今天是一年中白天最長的一天。太陽上工很久了。
Tao left: Then it's the day with the most meals in it! | 那今天能吃的頓數最多！
Wen right: That isn't how days work. | 日子不是這樣算的。
Tao left: It is how I work. | 我是這樣算的。
narrator dim: Tao brought a third supper up, just as the sun went. It was cold noodles, again, gladly. | 日落時，阿桃端上第三頓：又是涼麵，正合心意。
Dun left: Good day. Long one. | 好日子。很長的一天。
narrator dim: They stayed on the roof until the very last light left the sky, without a word. | 他們在屋頂待到最後一絲光離開天空，誰都沒說話。
Yun right: From tomorrow they get shorter. Enjoy the ones you're given. | 從明天起，白天就變短了。有多少，就好好過多少。

day 21 question 3 reply 5 end 7 award 5 3
A: A blue lantern | 藍燈籠
B: A melon lantern | 西瓜燈
narrator hide: Yue the lantern maker came up with a bundle of paper, bamboo and glue. | 做燈籠的月娘上來了，帶著紙、竹篾和漿糊。
Yue right: A summer lantern for the roof. The light ought to feel cool. Which shall it be? | 給屋頂做個夏天的燈籠。光要看起來涼。做哪種？
Tao left: Something you'd want to sit next to on a hot night. | 熱天晚上，讓人想坐在旁邊的那種。
narrator dim: The lantern was the blue of deep water. Everyone under it sighed, and felt cooler. | 燈籠是深水的藍。坐在底下的人嘆了口氣，涼了。
Yue right: It's a trick. Light can't cool. But the eyes don't know that. | 這是把戲。光不會涼，可眼睛不知道。
narrator dim: Yue scooped out a melon, carved stars in its rind, and put a candle in it. | 月娘挖空西瓜，在皮上刻了星星，裡面點根蠟燭。
Tao left: Now I can have a lantern and supper in one! | 這下燈籠和晚飯一次都有了！
Yue right: Please eat it tomorrow. After I've gone. | 請明天再吃，等我走了以後。

day 22 question 4 reply 6 end 8 award 3 5
A: Pull noodles | 比拉麵
B: Just talk | 聊聊天
narrator hide: Qiu from Maple climbed up the ladder, and at once looked at everybody's hands. | 楓葉鎮的秋大娘爬上梯子，頭一件事就看大家的手。
Qiu right: Yun. Your hands look like a woman who's been lazy for a whole summer. | 阿雲。你這雙手，看起來懶了一整個夏天。
Yun left: Yours look like a woman who talks too much. | 你那雙手，看起來話太多。
Tao right: It's too hot for a contest! ...Isn't it? | 這麼熱不比賽吧！……不是嗎？
narrator dim: They pulled noodles on the roof until they were as fine as the hair on Wen's worried head. | 她們在屋頂拉麵，拉得細如文硯的煩惱絲。
Qiu right: A draw. Twice now. Careful, Yun, it's becoming a habit. | 又平手。兩回了。阿雲，小心成了習慣。
Qiu right: Very well. We'll talk. About whose granddaughter cooks better. | 好吧。聊天。聊誰家孫女做菜比較好。
Yun left: You haven't got one. | 你又沒有孫女。
Qiu right: I'll borrow yours. | 我借你的。

day 23 question 3 reply 5 end 6 award 5 3
A: Mango on ice | 芒果冰
B: Grass jelly on ice | 仙草冰
narrator hide: Bai from Crane came up the ladder on one leg, with a bucket of shaved ice. | 仙鶴的白叔單腳跳上梯子，提著一桶刨冰。
Bai right: Standing on one leg is cooler. Half as much of me touches the roof. | 單腳站比較涼，碰到屋頂的我少了一半。
Wen left: That is genuinely clever. I have a sudden wish to try it. | 這真的很聰明。我突然很想試試。
Bai right: Mango, ripe as sunset. On one leg, like this, and eat fast. | 芒果，熟得像夕陽。單腳站，這樣，吃快點。
narrator dim: Wen tried the one leg, and sat down hard in the mango ice. | 文硯試著單腳站，一屁股坐進了芒果冰。
Bai right: Black and sweet and cool. Like a good night. Here, a spoon for each. | 黑黑甜甜涼涼的，像個好夜晚。來，每人一把勺。
Wen left: It tastes like the inside of a shadow. I mean that kindly. | 吃起來像影子的裡面。我是在誇它。

day 24 question 4 reply 6 end 7 award 3 5
A: Sour plum drink | 酸梅湯
B: Pickled cucumbers | 醋醃黃瓜
narrator hide: Chen from River brought a small jar, and looked sour about it, which meant he was proud. | 臨江的陳伯帶了個小罈子，一臉酸相，就是很得意。
Chen right: My summer vinegar. Made for heat. Nobody says thank you to me. It's a rule. | 我的夏醋，專治熱天。不准對我說謝謝。這是規矩。
Tao left: Then we'll say it's horrible! | 那我們說它很難喝！
Chen right: Now you understand me. | 現在你懂我了。
narrator dim: Tao stirred a spoonful into the plum drink. Everybody made the same face, and wanted more. | 阿桃舀一勺調進酸梅湯。大家皺著臉，又要了一碗。
Chen right: Sour enough to make you sweat. Sweat enough to make you cool. | 酸到冒汗，汗冒完就涼了。
narrator dim: The cucumbers went into the jar with garlic and chilli. Chen tasted one, and almost smiled. | 黃瓜加蒜加辣泡進罈子。陳伯嚐了一塊，差點笑了。
Chen right: Awful. Best I've had. Don't tell anybody. | 難吃。我吃過最好的。別告訴別人。

day 25 question 3 reply 5 end 6 award 5 3
A: Dun runs after it | 大墩去追
B: Let the wind keep it | 送給風吧
narrator hide: A gust came over the roof before the storm, and took Wen's hat with it. | 暴雨前一陣風颳過屋頂，把文硯的帽子吹走了。
Wen right: My hat! It has been to the capital four times! | 我的帽子！它去過京城四次！
Tao left: It's on the temple roof! Now it's on the bakery! | 在廟頂上！現在到餅鋪了！
narrator dim: Dun ran over three roofs and a washing line, and came back with the hat and a shirt. | 大墩跑過三個屋頂，回來帶著帽子，還有別人的衫。
Dun left: Whose shirt? | 誰的衫？
narrator dim: The hat sailed off towards the hills, and was seen no more. Wen waved. | 帽子往山那邊飛去，再也沒見著。文硯揮了揮手。
Wen right: Five times, then. It has gone to the capital again without me. | 那就五次了。它又丟下我去京城了。

day 26 question 4 reply 5 end 7 award 3 5
A: The well story | 講井的故事
B: The kitchen story | 講廚房的故事
narrator hide: It was too hot to sleep. Granny sat in her chair and fanned the dark slowly. | 熱得睡不著。婆婆坐在椅子上，慢慢地搧著夜。
Tao left: Granny, tell us a story about when you were small. | 婆婆，講個你小時候的故事。
Yun right: I was never small. I was short for a while. | 我從沒小過。只是有一陣子比較矮。
Wen left: Then a story about when you were short. | 那就講你矮的時候。
Yun right: I fell down the well, once. I sat in the water all afternoon with the melons, quite happy. | 我掉進過井裡，跟西瓜一起泡了一下午，很快活。
Yun right: My first kitchen was a box under my mother's stove. I cooked a beetle. It was not good. | 我頭一個廚房是灶下的箱子。煮了隻甲蟲，難吃。
Tao left: And after the beetle? | 甲蟲之後呢？
Yun right: Then I cooked something else. That's the whole story of cooking, child. | 然後我煮了別的。孩子，這就是做菜的全部道理。

day 27 question 3 reply 5 end 7 award 5 3
A: Show your permit | 出示許可
B: Write a new rule | 訂一條新規
narrator hide: Yan from the Gate climbed the ladder, holding his rule book over his head against the sun. | 守關的嚴門官爬上梯子，把規章簿頂在頭上遮太陽。
Yan right: Sitting on a roof after dark. Where is it in the book? Do you have the permit? | 天黑後坐在屋頂上。規章哪一條？有許可嗎？
Wen left: I have, in fact. I wrote it myself. It is stamped. | 有的。我自己寫的，蓋了印。
Yan right: Stamped? Then it's all in order. May I stay for supper? | 蓋了印？那就合規矩了。我能留下吃晚飯嗎？
Wen left: That requires a second permit. I shall write it at once. | 那要第二張許可。我馬上寫。
Tao left: New rule: everybody on the roof eats supper. | 新規矩：上屋頂的，都得吃晚飯。
Yan right: A sound rule. Clear and simple. I'll obey it at once. | 好規矩，清楚簡單。我立刻遵守。
narrator dim: He wrote it in his book, on the last page, and underlined it twice. | 他把這條寫在簿子最後一頁，畫了兩道線。

day 28 question 4 reply 6 end 7 award 3 5
A: Count them | 數一數
B: Name them | 取名字
narrator hide: The fireflies had come at last, hundreds of them, over the tops of the trees. | 螢火蟲終於來了，好幾百隻，飄在樹梢上。
Tao left: Look at them! Little lanterns, and nobody has to pay for the oil. | 你看！小燈籠，還不用付燈油錢。
Wen right: I should like to know how many there are. For the records. | 我想知道有幾隻。記進帳裡。
Dun left: They keep moving. | 牠們一直在動。
Wen right: Three hundred and six. Three hundred and four. They will not hold still for an audit. | 三百零六。三百零四。牠們不肯乖乖被查帳。
Yun left: Nothing good ever does. | 好東西都不肯。
narrator dim: Tao named the first one Dumpling, and the second one Dumpling Two, and gave up. | 阿桃叫第一隻餃子，第二隻餃子二號，然後放棄了。
Dun left: That one's Wen. It blinks when it worries. | 那隻是文硯。一操心就閃。

day 29 question 3 reply 5 end 6 award 5 3
A: Hold it to the light | 對著光看
B: Knock on it | 敲一敲
narrator hide: Cui from Jade came up with a green melon, and held it up against the evening sky. | 碧玉鎮的翠姨帶著一顆綠西瓜上來，對著天光舉起。
Cui right: I hold everything up to the light. Dumplings, letters, people. You learn a lot. | 我什麼都對著光看。餃子、信、人。學問大著呢。
Tao left: What does a melon tell you? | 西瓜告訴你什麼？
Cui right: This one is sweet at the heart and a little shy at the edges. Like Dun. | 這顆心裡甜，邊上有點害羞。像大墩。
Dun right: ...Sweet, is it? | ……甜的，是吧？
narrator dim: Tao knocked. The melon answered with a deep, round note, like a good drum. | 阿桃一敲，西瓜咚地回了一聲，像面好鼓。
Cui right: Ripe. The end of June is the best of them. Cut it before the moon does. | 熟了。六月底的瓜最好。趕在月亮之前切開。
