# April on the rooftop: new tea, rain, the pots coming up, the swallow chicks and the last of the blossom.
rooftop 0 2

day 0 question 5 reply 7 end 8 award 5 3
A: Brew it now | 現在泡
B: Wait for the dawn | 等天亮
narrator: Jing the tea master came up the stair. As ever, he said nothing, and set down a tin. | 靜師傅上了樓。照例一句話也沒說，放下一個茶罐。
Tao left: The first picking! Did you carry it all the way down the mountain? | 頭一批新茶！您一路從山上揹下來的？
narrator dim: Jing nodded once, which from him was a long speech. | 靜師傅點了一下頭。對他來說，這算長篇大論了。
Wen right: Do we brew it now, while it is fresh, or wait and brew it at dawn? | 趁新鮮現在泡，還是等天亮再泡？
narrator dim: Jing looked at the sky, then at Tao, and waited for her to choose. | 靜師傅看看天，又看看阿桃，等她選。
narrator dim: The tea tasted of wet hills. Nobody spoke for a long time, and Jing looked pleased. | 茶有雨後山坡味。大家久久不語，靜師傅很滿意。
Wen right: That was the longest conversation I have ever had with him. | 這是在下跟他聊過最久的一次。
narrator dim: They sat up till dawn. When the sun touched the roof, Jing poured four cups without a word. | 坐到天亮。陽光碰到屋頂時，靜師傅默默倒了四杯。
Tao left: It tastes as if the morning was made for it. | 喝起來像早晨是為它而生的。

day 1 question 4 reply 6 end 6 award 3 5
A: Cut it back | 剪掉
B: Give it the chimney | 讓出煙囪
narrator: The pumpkin had climbed the drainpipe, crossed the tiles and reached the chimney. | 南瓜爬上水管，越過屋瓦，摸到了煙囪。
Cat left: It is coming for my spot. I can see it thinking. | 它要來搶我的位子。我看得見它在打算。
Tao right: It grows a foot a night. I should have planted it further off. | 它一晚長一尺。早知道種遠一點。
Cat left: Cut it back, or let it have the chimney? | 剪掉它，還是把煙囪讓給它？
narrator dim: Tao trimmed the vine. It sulked for a day, then came round the other way. | 阿桃剪了藤。它賭氣一天，然後從另一邊繞過來。
Cat left: Persistent. I respect that. I shall still fight it. | 有毅力，我尊重。不過還是要跟它拚。
narrator dim: The vine wrapped the chimney, and a flower opened on the cat's spot. The cat slept on it. | 藤纏住煙囪，貓的位子開了朵黃花。貓照睡不誤。

day 2 question 5 reply 6 end 7 award 5 3
A: Put up a board | 釘塊木板
B: Trust the cat | 相信貓
narrator: There was peeping under the eaves. The swallows' eggs had hatched. | 屋簷下傳出吱吱聲。燕子的蛋孵出來了。
Cat left: Four new tenants. Nobody asked me. | 四個新房客。沒人問過我。
Wen right: Sir, you will leave them alone, of course. | 掌櫃，您當然不會去打擾牠們吧。
Cat left: Of course. I shall merely look at them. Closely. Every day. | 當然。我只是看看。湊近看。每天看。
Wen right: Do I put a board under the nest, or trust the cat? | 在巢下釘塊木板，還是相信貓？
narrator dim: Wen nailed a board under the nest. The cat sat on the board and watched from it, content. | 文硯在巢下釘了木板。貓坐上木板，看得心滿意足。
narrator dim: The cat watched the nest all evening. When the mother came back, it moved over for her. | 貓守了一整晚。燕子媽媽回來時，牠讓了路。
Cat left: Somebody has to mind the place. | 總得有人看家。

day 3 question 4 reply 6 end 7 award 3 5
A: Salted duck eggs | 鹹鴨蛋
B: Pickled radish | 醃蘿蔔
narrator: Hai came from the coast with a sack of spring salt on his shoulder. | 海伯從海邊來，肩上扛著一袋春鹽。
Hai right: The first salt since winter. Granny needn't go looking for it now. | 入冬後頭一批鹽。婆婆不用再出門找鹽了。
Yun left: I'll go out for salt whenever I like, thank you. | 我想出門買鹽就出門，謝謝你。
Tao right: What do we salt first? Duck eggs, or radishes? | 先醃什麼？鴨蛋，還是蘿蔔？
narrator dim: Forty duck eggs went into a jar of brine, to be ready by summer. | 四十顆鴨蛋泡進鹽水罈，等夏天開罈。
Hai right: Open one in June, and think of the sea. | 六月打開一顆，就想想大海。
narrator dim: The radishes went crisp and gold. Granny crunched one loudly, and took another. | 蘿蔔醃得又脆又黃。婆婆咔滋咬了一塊，又拿一塊。
Hai right: The crunch is the best part. She always said so. | 脆才是重點。她一向這麼說。

day 4 question 5 reply 7 end 8 award 5 3
A: Stuff a cushion | 塞個坐墊
B: Leave it for the birds | 留給鳥築巢
narrator: Spring had come for the cat's winter coat. There was fur on every tile. | 春天來收貓的冬毛了。每片瓦上都是毛。
Wen left: I have brushed out enough for a second cat. | 梳下來的毛，夠再做一隻貓了。
Cat right: Do not. One of me is quite enough for this town. | 不准。這城有一個我就夠了。
Wen left: Then what shall I do with it all? | 那這些毛怎麼辦？
Cat right: You may choose. I am above such matters. | 你選。我不管這種小事。
narrator dim: Wen stuffed a cushion with it. The cat sat on it at once and named it the best in the house. | 文硯塞了個坐墊。貓立刻坐上去，說是全店最好的。
Cat right: Naturally. It's made of me. | 當然。它是我做的。
narrator dim: By evening the swallows had lined their nest with it, and the chicks slept in cat. | 到了傍晚，燕子拿它鋪了巢，雛鳥睡在貓毛裡。
Cat right: Now they owe me twice. | 這下牠們欠我兩回了。

day 5 question 4 reply 6 end 7 award 3 5
A: Granny's long story | 婆婆的長故事
B: Dun's short story | 大墩的短故事
narrator: It rained all evening, so they sat under the eaves and listened to it. | 雨下了一整晚，大家坐在屋簷下聽雨。
Tao left: Somebody tell a story. Granny? Dun? | 誰來講個故事。婆婆？大墩？
Dun right: Mine's short. | 我的很短。
Yun left: Mine's long, and true, and about Tao as a baby. Which? | 我的很長，是真的，講阿桃小時候。聽哪個？
Yun left: Tao's first word was not "Granny". It was "more". | 阿桃學會的第一個字不是「婆婆」，是「還要」。
Tao right: That's not a story, that's a menu! | 這不是故事，這是菜單！
Dun right: Once, a goose. The end. | 從前，有隻鵝。完。
narrator dim: Everybody shivered. It was the most frightening story they had ever heard. | 大家打了個寒顫。這是他們聽過最可怕的故事。

day 6 question 5 reply 7 end 7 award 3 5
A: Plant it by the door | 種在門口
B: Keep it on the roof | 放在屋頂
narrator: Kui came down the capital road with a plum sapling in a pot and a spade on his shoulder. | 魁老從京城大道走來，捧著一盆梅苗，扛著鏟子。
Kui right: Wen's letter reached me. Two of them, in fact. One answered the other. | 文硯的信我收到了。兩封，一封回另一封。
Wen left: That was Lark. I'm sorry. | 是雲雀的緣故。對不起。
Kui right: Don't be. This is the tree for your fifth try. The one you passed. | 別道歉。這棵樹是你第五回的，考中那回。
Wen left: Where should it go? By the door, or up here with us? | 種在哪裡好？門口，還是屋頂上陪我們？
narrator dim: They planted it by the door, where every guest would pass it. | 他們把它種在門口，每位客人都會經過。
Kui right: Good. Let it watch people come home. That's what it's for. | 好。讓它看人回家，它就是為這個種的。
narrator dim: The pot went by the chimney. Wen watered it that night, and again at midnight, anxiously. | 盆子放在煙囪旁。文硯當晚澆水，半夜不放心又澆。

day 7 question 4 reply 6 end 7 award 5 3
A: Tao's quick hands | 阿桃的快手
B: Dun's big hands | 大墩的大手
narrator: Granny had bought fresh tea leaves, and set a dry wok on the rooftop stove. | 婆婆買了新採的茶菁，在屋頂爐上架了口乾鍋。
Yun left: Tea is roasted by hand. Not a spoon, not a spatula. A hand. | 炒茶用手。不用勺子，不用鏟子，用手。
Tao right: That wok is very hot, Granny. | 婆婆，那鍋很燙欸。
Yun left: Yes. Whose hands shall we use? | 是啊。那用誰的手？
narrator dim: Tao's hands flew. The leaves turned and curled, and smelled like a hill in spring. | 阿桃的手飛快，茶葉翻捲，香得像春天的山。
Yun left: Not bad. Your hands have grown up, even if you haven't. | 不錯。你人沒長大，手倒是長大了。
narrator dim: Dun's hands were so big that he turned the whole wokful in three goes. | 大墩的手太大，三下就把一鍋茶翻完了。
Dun right: Warm work. | 熱活兒。

day 8 question 5 reply 7 end 8 award 3 5
A: Fetch an umbrella | 拿把傘
B: Stand out in the rain | 陪她淋雨
narrator: Sha had come all the way from Dune to see the inn. On her first evening, it rained. | 沙大娘從沙丘驛遠道而來。頭一個晚上，就下雨了。
Sha right: Rain! Look at it. All that water, and nobody carrying it! | 下雨了！你看，這麼多水，還沒人挑！
Dun left: It's just rain, Sha. | 只是下雨，沙大娘。
Sha right: "Just rain," says Little Dun. In Dune we'd hold a wedding for it. | 小墩說「只是下雨」。在沙丘驛，要為它辦喜事。
Tao left: Shall we fetch you an umbrella, or stand out in it with you? | 給您拿把傘，還是陪您站在雨裡？
narrator dim: Sha held the umbrella at arm's length, so that the rain could still reach her face. | 沙大娘把傘撐得遠遠的，好讓雨還淋得到臉。
Sha right: I only wanted to hear it on the paper. It sounds like money. | 我只是想聽雨打在傘上。聽起來像錢。
narrator dim: They all stood in the rain, soaked and laughing, until Granny called them in for soup. | 大家站在雨裡，淋透了還在笑，直到婆婆喊喝湯。
Sha right: The best wedding I've ever been to. | 我參加過最好的喜事。

day 9 question 5 reply 6 end 7 award 5 3
A: Tao carries it | 阿桃搬
B: Dun carries it | 大墩搬
narrator: Ying came from the steppe with a crate of new plates, and a grin. | 英子從草原來，帶著一箱新盤子，笑嘻嘻的。
Ying right: For the inn. Twelve plates. Dun broke my last twelve. | 給客棧的，十二個盤子。上回那十二個，大墩砸了。
Dun left: It was an accident. | 那是意外。
Ying right: My wedding plates. All of them, at once. I've never seen anything so fast. | 我的喜盤。一次全砸了。我從沒見過這麼快的。
Tao left: Who carries the crate downstairs, Dun or me? | 誰搬箱子下樓：大墩，還是我？
narrator dim: Tao carried it down. Dun walked behind with his hands in his pockets, to be safe. | 阿桃搬下樓。大墩跟在後面，雙手插著口袋，保險。
narrator dim: Dun carried it down as if it held twelve sleeping babies. Not one plate chipped. | 大墩像抱著十二個睡著的娃娃，一個都沒磕。
Ying right: Now I've seen something slower. Well done, Dun. | 這下我見過更慢的了。做得好，大墩。

day 10 question 5 reply 7 end 8 award 3 5
A: Read Dun | 看大墩
B: Read the cat | 看貓
narrator: Zhu had come from the capital. She watched everyone eat their noodles, and said nothing yet. | 珠娘從京城來，看大家吃麵，先不吭聲。
Zhu right: I can tell who will pass an examination by how they eat. | 我看人吃飯，就知道誰考得中。
Wen left: I have passed already. Please don't look at me. | 在下已經考中了。請別看我。
Zhu right: Then I'll read someone new. The big one, or the cat? | 那我看看新的人。大個子，還是貓？
narrator dim: Dun stopped chewing. The cat went on, regardless. | 大墩停了嘴。貓照吃不誤。
Zhu right: Slow, careful, and he saves the best bite for last. He'd pass anything. | 慢、仔細，最好的一口留到最後。考什麼都中。
Dun left: ...I'll stay a waiter. | ……我還是當跑堂吧。
Zhu right: Eats fast, steals from other bowls, looks innocent. That one should be a magistrate. | 吃得快，偷別人碗裡的，還一臉無辜。能當縣官。
Cat left: I already am. Of this roof. | 我已經是了。管這片屋頂。

day 11 question 4 reply 6 end 7 award 5 3
A: Pick some for fritters | 摘些來炸
B: Leave them to the bees | 留給蜜蜂
narrator: The wisteria on the neighbour's wall had spilled onto the roof, purple and humming. | 鄰家牆上的紫藤垂到了屋頂，紫紫的，嗡嗡響。
Wen left: Humming. Tao, the flowers are humming. | 嗡嗡響。阿桃，花在嗡嗡響。
Tao right: Bees! They're busy. So am I. Wisteria fritters? | 是蜜蜂！牠們忙，我也忙。炸紫藤花？
Wen left: Do we pick the flowers, or leave them to the bees? | 我們摘花，還是留給蜜蜂？
narrator dim: Tao picked only from the bottom, where the bees weren't. The fritters tasted purple. | 阿桃只摘底下沒蜂的。炸出來吃著是紫色的味道。
Wen left: I didn't know a flavour could be a colour. Now I do. | 在下不知道味道能有顏色。現在知道了。
narrator dim: They left the wisteria to the bees, and in May the neighbour brought up a jar of honey. | 紫藤留給了蜜蜂。五月，鄰居送來一罐蜂蜜。
Tao right: That's the best trade we've ever made. | 這是我們做過最划算的買賣。

day 12 question 5 reply 7 end 8 award 3 5
A: Ring the caravan bell | 搖駝鈴
B: Shout "Supper!" | 喊「開飯」
narrator hide: A fog came in after dark. The roof disappeared, and so did everybody on it. | 天黑後起了霧。屋頂不見了，上面的人也不見了。
Tao left: Wen? Dun? Where are you? | 文硯？大墩？你們在哪？
Wen right: Here. Or somewhere near here. I've found a pot. Or it has found me. | 在這兒，大概。我找到一個鍋，或是鍋找到我。
Dun left: Lost. | 迷路了。
Tao left: Shall I ring Dun's bell, or call out "supper"? | 我搖大墩的駝鈴，還是喊「開飯」？
narrator dim: The bell rang, and a large shape came towards it out of the fog, like a caravan coming home. | 鈴一響，一個大身影從霧裡走來，像駝隊回家。
Dun left: Found. | 找到了。
narrator dim: Tao shouted "Supper!" Everybody on the roof arrived at once. So did three neighbours. | 阿桃一喊開飯，屋頂的人全到了，還多三個鄰居。
Wen right: Fog is no match for soup. | 霧擋不住湯。

day 13 question 4 reply 5 end 6 award 5 3
A: Sweet bean first | 先做豆沙
B: Bamboo shoot first | 先做筍絲
Tao left: Spring rolls! It's spring, so they're compulsory. | 春捲！春天到了，這是規定。
Wen right: I don't believe that is an actual law. | 在下不認為真有這條律法。
Tao left: It is in this kitchen. Sweet bean, or bamboo shoot? | 在這個廚房裡有。豆沙的，還是筍絲的？
Dun right: Both. Twice. | 都要。兩輪。
narrator dim: The sweet ones went first, then the others, and then Dun asked for the first ones again. | 甜的先上，再上鹹的。然後大墩又要甜的。
narrator dim: The bamboo rolls crackled like the first thunder of the year. | 筍絲春捲咬起來，脆得像第一聲春雷。
Wen right: Now I believe in the law. | 在下現在信這條律法了。

day 14 question 5 reply 7 end 8 award 3 5
A: A fish-shaped cake | 魚形糕
B: An actual fish | 一條真魚
Cat left: Today is my birthday. | 今天是我生日。
Wen right: Last month you said it was on the seventh. In February, the twentieth. | 上個月您說是初七。二月又說是二十。
Cat left: I am a very important cat. I have several. | 我是很重要的貓。我有好幾個。
Tao right: Then happy birthday! What would you like? | 那生日快樂！想要什麼？
Cat left: Surprise me. Within reason. Fish is within reason. | 給我驚喜。合理範圍內。魚就很合理。
narrator dim: Tao made a cake shaped like a fish. The cat inspected it from every side, suspicious. | 阿桃做了個魚形糕。貓從每個角度檢查，一臉懷疑。
Cat left: It's shaped like a fish, and tastes like a lie. I'll have another slice. | 長得像魚，吃起來像謊言。再來一塊。
narrator dim: Tao gave it a whole fish. The cat ate it slowly, with its eyes shut. | 阿桃給了牠一整條魚。貓閉著眼，慢慢吃。
Cat left: My next birthday is the day after tomorrow. | 我下個生日在後天。

day 15 question 5 reply 7 end 8 award 5 3
A: Let the wind try | 讓風試試
B: Tie it to Dun | 綁在大墩身上
narrator: Jin arrived with a kite made of gold leaf. Four servants carried it. | 金老闆帶來一只金箔風箏，四個僕人抬著。
Jin right: If the inn has kites, so shall I. The finest in the land. | 你們有風箏，我也要有。天下最好的。
Tao left: It's beautiful! Also, I think it's heavier than Dun. | 好漂亮！不過我覺得它比大墩還重。
Jin right: Nonsense. Gold is light. Look how it shines. | 胡說。金子很輕，你看它多亮。
Tao left: Do we tie it to the wind, or to Dun? | 綁在風上，還是綁在大墩身上？
narrator dim: The wind did its very best. The golden kite rose an inch, then lay down on the roof. | 風盡了全力。金風箏升起一寸，又躺回屋頂。
Jin right: It's resting. Rich kites don't need to hurry. | 它在休息。有錢的風箏不必急。
narrator dim: Dun ran the length of the street with it. The kite flew, for ten glorious steps. | 大墩拉著它跑完一條街。風箏飛了光榮的十步。
Jin right: Ten steps! Write it down! The first golden kite in history! | 十步！記下來！史上第一只金風箏！

day 16 question 4 reply 6 end 7 award 3 5
A: Cover them with robes | 拿袍子蓋
B: Carry them inside | 全搬進屋
Yun left: Frost tonight. I can feel it in my knee. | 今晚要下霜。我膝蓋知道。
Tao right: But it's April! The peas are out! | 可現在是四月！豌豆都出來了！
Yun left: Frost doesn't care what month it is. Neither does my knee. | 霜才不管幾月。我膝蓋也不管。
Tao right: Then do we cover the pots, or carry them all inside? | 那要把盆子蓋起來，還是全搬進屋？
narrator dim: Wen lent every robe he owned. In the morning the peas were warm, and Wen was not. | 文硯借出所有袍子。早上豌豆暖暖的，文硯沒有。
Yun left: Scholars make good blankets. They complain, mind. | 書生是好被子。只是愛抱怨。
narrator dim: The pots spent the night in the kitchen. So did the cat, and so did Dun. | 盆子在廚房過了一夜。貓和大墩也是。
Dun right: Cosy. | 暖和。

day 17 question 5 reply 6 end 7 award 5 3
A: To the sea | 去海邊
B: To the tea hills | 去茶山
narrator: Wen had spread a map across the roof, and weighted its corners with teacups. | 文硯把地圖攤在屋頂上，四角用茶杯壓著。
Wen left: We have walked to the capital and back. Now, for one day off: somewhere near. | 京城都走過一趟了。放一天假，去近一點的地方。
Tao right: The sea? Or the hills where the tea grows? | 海邊？還是種茶的山上？
Dun left: Somewhere with lunch. | 有午飯的地方。
Yun right: Every place has lunch if you bring Tao. Choose. | 帶著阿桃，哪裡都有午飯。選吧。
narrator dim: They ate on the sand, and came home with salt in their hair and a crab who stayed. | 他們在沙灘吃飯，帶回一頭鹽和一隻不走的螃蟹。
narrator dim: They picked tea on the hill all morning. Dun picked the most, and ate lunch for three. | 他們在茶山採了一上午。大墩採最多，吃了三人份。
Tao right: Next week, the sea! | 下週去海邊！

day 18 question 4 reply 6 end 7 award 3 5
A: Raw, on the roof | 屋頂上生吃
B: Cooked with ham | 配火腿炒
narrator: The roof peas were ready. Everyone sat round the basket, shelling. | 屋頂的豌豆熟了。大家圍著籃子剝豆。
Tao left: A pod-popping contest! Whoever shells most wins. | 剝豆比賽！剝最多的贏。
narrator dim: Wen shelled carefully, Dun hugely. The cat shelled one, and rolled it under the stove. | 文硯剝得細，大墩剝得猛。貓剝了一顆，滾到爐底。
Tao left: Dun wins! Now: raw on the roof, or cooked with ham? | 大墩贏！生吃，還是配火腿炒？
narrator dim: They ate them raw, one at a time, sweet as sugar. Half never reached the bowl. | 生吃，一顆顆甜得像糖。一半沒進碗就沒了。
Dun right: Prize. | 獎品。
narrator dim: Tao fried them with ham, and the whole basket was gone in one evening. | 阿桃配火腿炒，一籃豆一晚就吃光了。
Wen right: Next year, twelve pots. I have drawn a plan. | 明年種十二盆。在下畫好了圖。

day 19 question 5 reply 7 end 8 award 5 3
A: Sow it by hand | 一粒粒撒
B: Let Dun scatter it | 讓大墩撒
narrator: The last rains of spring came warm and slow. Granny brought up a tray of rice seed. | 春天最後幾場雨，又暖又慢。婆婆端上來一盤稻種。
Yun left: Rain for the grain. Every cook should grow rice once, to respect it. | 雨生百穀。廚子都該種一回稻，才懂得敬它。
Tao right: I respect it already. I eat it three times a day. | 我早就敬它了。一天吃三回。
Yun left: That's not respect. That's appetite. | 那不叫敬，叫胃口。
Tao right: Do we sow it by hand, or let Dun scatter it? | 一粒粒手撒，還是讓大墩撒？
narrator dim: Tao sowed every seed one by one. It took until midnight, and she never once said "lunch". | 阿桃一粒粒撒到半夜，一次都沒提午飯。
Yun left: There. That's respect. | 這就對了。這才叫敬。
narrator dim: Dun threw the seed in one great swing. Rice came up in the tray, the gutter, and Wen's hat. | 大墩一揮撒光。盤裡、水溝、文硯帽裡都長了稻。
Wen right: I shall harvest my hat in the autumn. | 在下秋天要收割帽子。

day 20 question 4 reply 6 end 6 award 3 5
A: Brew tea with it | 拿來泡茶
B: Keep it on the shelf | 擺在架上
narrator: Lark brought a bottle from Snow, only two months late. It was full of water. | 雲雀送來踏雪廬寄的一瓶水，才遲了兩個月。
Wen left: A note. "The ice palace melted. This was the front door. Love, Xue." | 有張字條：「冰宮化了。這是大門。雪兒。」
Tao right: We've got Xue's front door in a bottle! | 我們有了一瓶雪兒家的大門！
Wen left: What does one do with a door in a bottle? | 瓶裡的門，該怎麼辦？
narrator dim: The tea was very cold and very clear, and tasted faintly of snow. | 茶冰冰的，清清的，隱約有雪的味道。
Tao right: We'll write back: "Your door was delicious." | 回信寫：「妳家大門很好喝。」
narrator dim: The bottle stood on the shelf catching the lamplight, like a small winter kept for later. | 瓶子在架上映著燈光，像留著以後用的一小段冬天。

day 21 question 5 reply 7 end 8 award 5 3
A: Best black ink | 上等墨
B: Fine white flour | 上等麵粉
Wen left: Every guest signs the book. Sir, you have never signed it. | 每位客人都要簽簿子。掌櫃，您從沒簽過。
Cat right: I am not a guest. I am the house. | 我不是客人。我就是這間店。
Wen left: Still. For the records. A paw print. | 還是簽一下吧。存檔用。按個爪印。
Cat right: Very well. But my paw deserves the best. | 好吧。但我的爪子配得上最好的。
Wen left: Ink, or flour? | 用墨，還是用麵粉？
narrator dim: The cat stamped the book, then the table, then Wen's sleeve, then the whole stair. | 貓按了簿子，又按了桌子、文硯的袖子和整道樓梯。
Wen left: ...Thank you, sir. Very thorough. | ……謝謝掌櫃。非常周到。
narrator dim: The flour print was faint and lovely. Then the cat licked it off, as a matter of taste. | 麵粉爪印淡淡的很好看。然後貓舔掉了，說是品味。
Cat right: I have signed. I have also eaten my signature. Both count. | 簽了，也吃了。兩樣都算。

day 22 question 4 reply 6 end 7 award 3 5
A: The ghost story | 鬼故事
B: The love poem | 情詩
narrator: On a soft night Wen brought up a book and a lamp, and offered to read aloud. | 暖和的夜晚，文硯帶著書和燈上來，要念給大家聽。
Wen left: I have a ghost story, and a love poem. Both are very old. | 在下有一則鬼故事，一首情詩，都很古老。
Tao right: The ghost! No, the poem! No... | 鬼故事！不，情詩！不……
Yun right: Make up your mind. I'm very old too, and I'd like to hear the end. | 快決定。我也很老了，想聽到結局。
narrator dim: At the frightening part the lamp flickered. Dun, who was not frightened, held the cat tight. | 講到可怕處，燈晃了晃。大墩不怕，只是抱緊了貓。
Cat right: I am not a hot-water bottle. Hold me tighter. | 我不是暖爐。抱緊一點。
narrator dim: The poem was about two people far apart, looking at one moon. Granny went quiet. | 詩寫兩個人隔著遠方看同一個月亮。婆婆安靜了。
Yun right: Read it again. Slower. | 再念一遍。慢一點。

day 23 question 5 reply 7 end 8 award 5 3
A: Dun's hat | 大墩的帽子
B: Dun's two hands | 大墩的雙手
narrator: The swallow chicks stood on the edge of the nest, looking at the long way down. | 燕子雛鳥站在巢邊，看著底下好遠好遠。
Tao left: They're going to fly! Today! | 牠們要飛了！就今天！
Wen right: Or fall. I felt like that before every examination. | 也可能掉下來。在下每次考試前都這樣。
Dun left: I'll catch. | 我來接。
Wen right: With what? Your hat, or your hands? | 用什麼接？帽子，還是手？
narrator dim: Dun held out his hat. The first chick flew over it, then came back to sit on his head. | 大墩伸出帽子。頭一隻雛鳥飛過，又回來站他頭上。
Dun left: Didn't need it. | 用不著接。
narrator dim: Dun cupped his hands. All four chicks flew, wobbling, and none of them needed him. | 大墩捧著手。四隻雛鳥搖晃著都飛了，沒一隻要接。
Dun left: Good. That's the best kind of catching. | 好。這是最好的接法。

day 24 question 4 reply 6 end 7 award 3 5
A: Invite him up | 請他上來
B: Lower a basket of bread | 吊一籃餅下去
narrator: Down in the street the night watchman went by, calling the hour. | 樓下街上，打更的走過，報著時辰。
Tao left: He walks all night and never gets any supper. That's terrible! | 他整夜走，從來吃不到晚飯。太慘了！
Wen right: Tao, he's working. | 阿桃，他在當差。
Tao left: So am I. Invite him up, or send bread down? | 我也是。請他上來，還是送餅下去？
narrator dim: The watchman came up, ate three flatbreads, and called the hour from the roof. | 打更的上來吃了三個燒餅，在屋頂上報了時辰。
Wen right: The whole street heard it. He's never been so loud. Or so happy. | 整條街都聽到了。他從沒這麼大聲，也沒這麼開心。
narrator dim: Tao lowered a basket on a rope. It came back up with a thank-you note and a spare candle. | 阿桃吊下一籃餅。籃子回來時，多了張謝條和蠟燭。
Tao left: Every night from now on. He's one of ours. | 從今往後每晚都送。他是我們的人了。

day 25 question 5 reply 7 end 8 award 5 3
A: Sweet, with syrup | 甜的淋糖水
B: Savoury, with soy | 鹹的加醬油
narrator: Dou brought up a tub of tofu pudding, still warm, and a dangerous question. | 豆娘端上來一桶熱豆花，還有一個危險的問題。
Dou left: Sugar syrup, or soy sauce and chilli? | 淋糖水，還是加醬油辣油？
Tao right: Syrup! | 糖水！
Dun right: Soy. | 醬油。
narrator dim: Tao and Dun looked at each other. It was the inn's first quarrel all spring. | 阿桃和大墩對望。這是客棧整個春天頭一回吵架。
narrator dim: Sweet won. Dun ate his bowl in silence, then asked for another, in silence. | 甜的贏了。大墩默默吃完一碗，又默默添了一碗。
Dun right: Still wrong. Very good. | 還是不對。很好吃。
narrator dim: Savoury won. Tao sulked for one spoonful, then poured syrup over the chilli. | 鹹的贏了。阿桃嘔氣了一匙，然後在辣油上淋糖水。
Dou left: Oh no. Oh, that's actually good. Don't tell anyone. | 不會吧。喔，其實還不錯。別說出去。

day 26 question 4 reply 6 end 6 award 3 5
A: Hang it on the eaves | 掛在屋簷
B: Give it to the cat | 送給貓
narrator: Yue came back to see the inn, with a paper lantern shaped exactly like the cat. | 月娘又來了，提著一盞跟貓一模一樣的紙燈籠。
Yue right: I made it from memory. Is it right? | 我憑記憶做的。像嗎？
Cat left: The whiskers are too short. And I am more dignified. | 鬍子太短。而且我更威嚴。
Yue right: Where shall it go? On the eaves, or with the cat? | 掛哪兒好？屋簷下，還是給貓本人？
narrator dim: Lit on the eaves, the paper cat glowed over the street, and strangers waved at it. | 紙貓在屋簷下亮著，照著街，路人都向它揮手。
Cat left: They're waving at me. That is only a lamp. | 他們是在跟我揮手。那只是盞燈。
narrator dim: The cat slept beside the lantern all night, making sure it knew which of them was real. | 貓整夜睡在燈籠旁，確保它知道誰才是真的。

day 27 question 5 reply 7 end 8 award 5 3
A: Bring the quilts up | 搬被子上來
B: Beds downstairs | 下樓睡床
narrator: It was the first night warm enough to stay out on the roof after supper. | 這是頭一個吃完晚飯還能待在屋頂的暖夜。
Tao left: Let's sleep up here! Under the stars! | 我們睡在這兒吧！睡在星星底下！
Wen right: There will be dew. And moths. And the cat walking on us. | 會有露水，會有飛蛾，還有貓在我們身上走。
Cat right: I walk on you indoors as well. | 在屋裡我也在你們身上走。
Tao left: Quilts up here, or beds downstairs? | 把被子搬上來，還是下樓睡床？
narrator dim: They slept in a row on the roof, like dumplings on a tray, with the stars for a lid. | 大家在屋頂排成一排睡，像一盤餃子，星空當鍋蓋。
Wen right: Dew. Moths. Cat. It was wonderful. | 露水、飛蛾、貓。太好了。
narrator dim: They went down to their beds, and left the roof to the stars, who had it to themselves. | 大家下樓睡床，把屋頂留給了星星。
Tao left: Tomorrow night, though. I'm telling you now. | 不過明晚要睡上面。我先說好。

day 28 question 4 reply 6 end 7 award 3 5
A: Press it in a book | 夾在書裡
B: Bake it in a cake | 做進餅裡
narrator: One peach petal was left on the roof. The tree in the lane had gone green. | 屋頂上只剩一片桃花瓣。巷子裡的桃樹已經綠了。
Wen left: The last of the blossom. I shall press it in a book. | 最後一片花瓣。在下要把它夾在書裡。
Tao right: Or put it on a cake. The last one ought to be tasted. | 或是放在餅上。最後一片應該嚐嚐。
Wen left: Book, or cake? | 夾書，還是做餅？
narrator dim: Wen pressed it in his book of poems, at a page about the end of spring. | 文硯把它夾進詩集，正好是寫春去的那一頁。
Wen left: Next year, when I open this, it will be spring again, briefly. | 明年翻開時，又是一小會兒的春天。
narrator dim: Tao baked one small cake with the petal on top, and cut it very carefully into five. | 阿桃烤了個小餅，頂上放花瓣，小心切成五份。
Dun right: Good spring. | 好春天。

day 29 question 6 reply 8 end 9 award 5 3
A: The kites | 風箏
B: The food | 吃的
narrator: The last evening of spring. Everybody was on the roof, and nobody was in a hurry. | 春天的最後一晚。大家都在屋頂上，誰也不急。
Yun left: Well? What was the best of it? | 怎麼樣？這個春天最好的是什麼？
Wen right: The plum bud. It came early, and didn't mind. | 那個梅花苞。它提早開了，也不在意。
Dun right: The frog. | 青蛙。
Cat right: My several birthdays. | 我的好幾個生日。
Yun left: And you, Tao? The kites, or the food? | 阿桃，你呢？風箏，還是吃的？
Tao right: The kites! Everything went up, and everybody looked up. | 風箏！什麼都往上飛，大家都抬頭看。
Yun left: Good answer. Now look down. Supper's ready. | 好答案。現在低頭，晚飯好了。
Tao right: The food, of course! Every meal of it was on this roof, with you. | 當然是吃的！每一頓都在這屋頂上，和你們一起。
Yun left: That isn't the food, child. But I know what you mean. | 孩子，那說的不是吃的。不過我懂。
