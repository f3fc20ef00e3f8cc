# February on the rooftop: the thaw, the tail of the New Year, and the first plum bud.
rooftop 0 0

day 0 question 6 reply 9 end 10 award 5 3
A: Fly the kite | 放風箏
B: Mend the roof | 修屋頂
narrator hide: The first warm evening of spring, and the whole inn climbed onto the roof. | 開春第一個暖和的傍晚，全店的人都爬上了屋頂。
Tao left: Look, the river's thawed! I can smell mud and onions. Spring smells like soup. | 河解凍了！聞到泥巴和蔥的味道，春天像一鍋湯。
Wen right: That is the roof tiles. Eleven of them slid off in the snow. | 那是屋瓦的味道。下雪時滑掉了十一片。
Dun left: Twelve. One is in my hat. | 十二片。有一片在我帽子裡。
Cat right: Also, someone has hung a kite on my chimney. | 還有，有人把風箏掛在我的煙囪上。
Tao left: That's Granny's old kite! Wind's good. Kite, or tiles first? | 婆婆的舊風箏！風正好。先放風箏，還是先補瓦？
narrator dim: The kite went up at the first tug, higher than the bell tower. | 風箏一拉就起，飛得比鐘樓還高。
Wen right: Half the street is looking up. The noodle seller has burnt his noodles. | 半條街都在抬頭看。賣麵的把麵煮糊了。
Tao left: Then he'll come to us for supper. Spring's open for business! | 那他就得來我們這兒吃晚飯。春天開張大吉！
narrator dim: Dun laid the tiles back one by one, and the cat inspected each. | 大墩一片片把瓦鋪回去，貓掌櫃逐片驗收。
Cat right: Acceptable. The roof may stay. | 尚可。屋頂准予保留。

day 1 question 4 reply 6 end 7 award 3 5
A: Fry them with sugar | 沾糖煎
B: Slice them into soup | 切片煮湯
narrator: The New Year had gone, but forty rice cakes had stayed. | 年過完了，年糕還剩四十塊。
Tao left: I made too many. Somehow I always make too many. | 我又做多了。不知怎的，每年都做多。
Dun right: I can help. | 我可以幫忙。
Tao left: Fried with sugar, or sliced into soup? | 沾糖煎，還是切片煮湯？
narrator dim: The pan hissed. The roof smelled like the first morning of the year again. | 鍋子滋滋響，屋頂上又聞到了大年初一的味道。
Dun right: Thirty-nine left. | 還剩三十九塊。
narrator dim: Dun ate his soup slowly, one slice at a time, and counted. | 大墩慢慢喝湯，一片一片地數。
Dun right: Next year, make more. | 明年多做點。

day 2 question 5 reply 7 end 8 award 5 3
A: Let the snow melt | 准它化
B: Sweep it off | 把雪掃掉
narrator: Water dripped from every tile. The roof was thawing, one drop at a time. | 每片瓦都在滴水。屋頂一滴一滴地化開了。
Cat left: Something is leaking. I shall need a report. | 有地方在漏水。我要一份報告。
Wen right: It is the snow melting, sir. It does that every year. | 是雪在化，掌櫃。年年如此。
Cat left: Not on my roof, it doesn't. Not without permission. | 在我的屋頂上，沒經許可，不准化。
Wen right: Then shall I grant it permission, or sweep it off? | 那在下是准它化，還是把它掃掉？
Cat left: Very well. It may melt. Quietly, and by spring. | 好吧，准了。安靜地化，開春前化完。
narrator dim: The snow, which had been going to anyway, went on melting. | 雪本來就要化，於是繼續化。
narrator dim: Wen swept. The snow slid off in one piece and landed on Dun. | 文硯一掃，整片雪滑了下去，落在大墩頭上。
Dun right: ...Thanks. | ……謝了。

day 3 question 4 reply 6 end 6 award 3 5
A: Paint them over | 重新描一遍
B: Leave them pale | 讓它淡著
Yun left: The couplets on the door have faded already. Cheap ink. | 門上的春聯都褪色了。墨太便宜。
Tao right: Wen wrote them. He said the ink was "economical". | 是文硯寫的。他說這墨很「經濟」。
Yun left: Economical, like a chair with three legs. | 經濟得跟三條腿的椅子一樣。
Tao right: Shall we paint them over, or leave them pale? | 要重新描一遍，還是就讓它淡著？
narrator dim: Granny painted. Her strokes were thick, black, and slightly smug. | 婆婆提筆描字，筆畫又黑又粗，還有點得意。
Yun left: There. Now they'll last till my next birthday. | 好了。這下撐得到我下次生日。
Yun left: Pale's fine. Good wishes don't need to shout. | 淡就淡吧。好話不必用喊的。

day 4 question 5 reply 7 end 8 award 5 3
A: Read them now | 現在拆
B: Keep them for next year | 留到明年
narrator: A cloud of dust came up the street and stopped at the inn. | 街上捲起一陣塵土，停在了客棧門口。
Lark left: New Year greetings! Fast as the wind! | 拜年帖到！快如疾風！
Wen right: These are from last New Year. No. The one before. | 這是去年的。不對，是前年的。
Lark left: Then they're early for the next one! | 那就是提早送明年的！
Wen right: Hm. Shall we read them now, or keep them for next year? | 嗯。現在拆，還是留到明年再拆？
narrator dim: The first said, "Hope you find Granny soon!" Granny read it twice. | 第一封寫著「願早日找到婆婆！」婆婆讀了兩遍。
Yun right: I was never lost. But it's a kind thought. | 我又沒丟。不過心意是好的。
Wen right: Filed under "next year". I have a drawer for that now. | 歸入「明年」。在下專門備了個抽屜。
Lark left: Wonderful! I'll be back to fill it! | 太好了！我會再送一抽屜來！

day 5 question 5 reply 7 end 7 award 3 5
A: Patch it with paper | 拿紙補
B: Patch it with a pancake | 拿煎餅補
narrator: Dun brought an old kite down from the rafters. One wing was a hole. | 大墩從樑上取下一只舊風箏。一邊翅膀只剩個洞。
Dun left: Feng's. From last spring. | 風箏客的。去年春天留下的。
Tao right: We could patch it with paper. Or with a pancake. | 可以拿紙補，也可以拿煎餅補。
Dun left: Pancake? | 煎餅？
Tao right: It's thin! Which, then? | 它很薄嘛！那用哪個？
narrator dim: The mended kite looked like a bird with one new sleeve. | 補好的風箏，像一隻換了新袖子的鳥。
Dun left: Ready for March. | 三月可以飛了。
narrator dim: The pancake wing flew beautifully for a minute. Then a crow ate it. | 煎餅翅膀飛得很漂亮，飛了一會兒，被烏鴉吃了。

day 6 question 6 reply 8 end 8 award 5 3
A: Granny, of course | 當然給婆婆
B: The cat, as landlord | 給房東貓大人
narrator: There was one warm spot on the roof, by the chimney. | 屋頂上只有一處暖和：煙囪旁邊。
Cat left: My spot. It has been my spot since the Tang. | 我的位子。打唐朝起就是我的。
Yun right: This inn isn't that old, and neither are you. | 這店沒那麼老，你也沒有。
Cat left: Then we agree that I was here first. | 那我們都同意，是我先來的。
narrator dim: Tao looked at the two of them, and then at the chimney. | 阿桃看看他們倆，又看看煙囪。
Tao right: Who gets the warm spot tonight? | 今晚暖位子給誰？
Yun right: Thank you. Cat, you may sit on my lap, as a lodger. | 謝了。貓，准你坐我腿上，算是房客。
narrator dim: The cat accepted, and made it look like its own idea. | 貓答應了，還裝成是自己的主意。
Cat left: Wisdom at last. Granny, you may lean on me. | 終於懂事了。婆婆，准你靠著我。

day 7 question 4 reply 7 end 7 award 3 5
A: Dry them by the stove | 放爐邊烘乾
B: Keep them as a doorstop | 拿來當門擋
Wen left: New Year accounts. Firecrackers: two hundred. Bangs heard: one. | 過年帳目：鞭炮兩百響，聽見的只有一響。
Tao right: The rest got wet. Dun sat on the box to keep it dry. | 其餘的受潮了。大墩坐在箱子上想幫它擋雨。
Dun left: It rained. I was dry. | 那天下雨。我是乾的。
Wen left: A hundred and ninety-nine damp firecrackers remain. What do we do with them? | 還剩一百九十九響濕鞭炮。怎麼處理？
narrator dim: They dried by the stove. At midnight, all of them went off at once. | 鞭炮在爐邊烘著。半夜，一百九十九響一起炸了。
Yun right: Happy New Year, then. Again. | 那就再恭喜一次新年吧。
Wen left: Entered as an expense: one night's sleep. | 記上一筆支出：一夜好覺。
Dun left: Good doorstop. Quiet. | 好門擋。很安靜。

day 8 question 6 reply 8 end 8 award 5 3
A: Light it up | 點亮它
B: Eat it | 吃了它
narrator: Xue came down from Snow with a crate. It dripped the whole way. | 雪兒從踏雪廬下山，帶著一只木箱，一路滴水。
Xue right: My ice lantern. I brought it before spring could catch it. | 我的冰燈。趁春天還沒抓到它，先帶來了。
Tao left: It's lovely! It's also getting smaller while I look. | 好美！可是我看著看著，它就變小了。
Xue right: It always does. Shall we light it, or eat it? | 它總是這樣。點亮它，還是吃了它？
Tao left: Eat it? | 吃了它？
Xue right: It's frozen plum syrup. I'm not a fool. Which? | 是梅子汁凍的，我又不傻。選哪個？
narrator dim: The lantern glowed pink on the roof until the candle and the ice ran out together. | 冰燈在屋頂上亮著粉紅，直到燭盡冰消。
Xue right: Just long enough. That's the trick with ice. | 剛剛好夠。冰就是這樣。
narrator dim: They ate it with spoons. Tao's forehead froze, and she said it was worth it. | 大家拿湯匙挖著吃。阿桃凍得腦門發疼，直說值得。

day 9 question 5 reply 7 end 7 award 3 5
A: Write to Kui now | 現在寫信
B: Wait till it opens | 等它開了
narrator: In the pot by the stair, Kui's plum cutting had one bud. | 樓梯邊的盆裡，魁老送的梅枝冒出了一個花苞。
Wen left: One bud. Kui said it would take three years. It's early. | 一個花苞。魁老說要三年，它提早了。
Tao right: Early! Unlike you at your examinations. | 提早了！不像你考試。
Wen left: Thank you, Tao. That was almost kind. | 謝謝你，阿桃。這話差一點就算體貼了。
Tao right: Shall we write to Kui, or wait until it opens? | 寫信告訴魁老，還是等它開了再說？
narrator dim: Wen wrote four pages about one bud. Lark promised to take it at once. | 文硯為一個花苞寫了四頁。雲雀保證馬上送到。
Wen left: So Kui will read it in about three years. | 所以魁老大約三年後會讀到。
narrator dim: They waited. The bud, feeling watched, took its time. | 他們等著。花苞覺得被人盯著，故意慢慢來。

day 10 question 5 reply 7 end 9 award 5 3
A: Wave them off | 揮手送牠們
B: Hide till they're gone | 躲到牠們走
narrator: A line of wild geese went over the roof, flying north. | 一行大雁飛過屋頂，往北去了。
Dun left: Geese. Above us. | 鵝。在頭上。
Wen right: Wild geese, Dun. They are a mile up, and leaving. | 是大雁，大墩。牠們在一里高的天上，而且正要走。
Dun left: They could come down. | 牠們可能會下來。
Wen right: Shall we wave them off, or go in until they are gone? | 要揮手送牠們，還是先進屋躲一躲？
narrator dim: Dun waved, very bravely, with his other hand over his eyes. | 大墩揮手，非常勇敢，另一隻手遮著眼睛。
Dun left: Bye. Don't come back. Or do, in autumn, far off. | 再見。別回來。要回就秋天，飛遠一點。
narrator dim: Dun hid behind the chimney, which hid about a third of him. | 大墩躲到煙囪後面。煙囪大約遮住他三分之一。
Cat right: The goose at Bridge sends its regards, I hear. | 聽說橋上那隻鵝向你問好。
Dun left: Tell it I'm out. | 跟牠說我不在。

day 11 question 5 reply 7 end 8 award 3 5
A: Say it's the moon | 說是月亮
B: Stick with the bun | 堅持是包子
narrator: Yue came up the stair with a lantern on a pole and a riddle on the lantern. | 月娘提著燈籠上樓，燈籠上貼著一條燈謎。
Yue right: "Round, white, and always missing a bite." Guess it, and the lantern's yours. | 「又圓又白，總缺一口。」猜中了，燈就送你。
Tao left: A bun that Dun carried upstairs! | 大墩端上樓的包子！
Yue right: ...That's not the answer. But it isn't wrong. | ……不是這個答案，但也沒錯。
Wen left: It is the moon, plainly. Shall we say so? | 分明是月亮。要說出來嗎？
Yue right: The moon. Well done. Here's your lantern, scholar. | 月亮，猜對了。燈給你，書生。
narrator dim: Wen hung it on the eaves, where it looked like a moon with a bite taken. | 文硯把燈掛在屋簷下，看起來像被咬了一口的月亮。
Yue right: Fine, a bun. Nobody has ever been that hungry at my riddles. | 好吧，包子。從沒人餓著肚子猜我的謎。
narrator dim: She gave Tao the lantern anyway. Tao gave her a bun for it, which was fair. | 她還是把燈給了阿桃。阿桃回贈包子，很公道。

day 12 question 5 reply 7 end 8 award 5 3
A: Black sesame | 黑芝麻
B: Crushed peanut | 花生碎
narrator: Granny rolled sweet rice balls on the roof, one in each palm. | 婆婆在屋頂上搓湯圓，一手一顆。
Yun left: Sixty years of these. I could do it asleep. I have. | 搓了六十年，睡著也會搓。我真睡著搓過。
Tao right: What did you fill them with that time? | 那次包的是什麼餡？
Yun left: A button. Dun found it. | 一顆鈕扣。大墩吃到的。
Tao right: Tonight, sesame or peanut? | 今晚包芝麻還是花生？
narrator dim: The sesame ran out black and sweet, and everyone's teeth went grey together. | 芝麻餡流出來又黑又甜，大家的牙一起變灰了。
Yun left: Now you all look my age. Good. | 這下你們都跟我一樣老了。很好。
narrator dim: The peanut ones were crunchy. One held a button again, for old times' sake. | 花生餡的脆脆的。為了紀念，又有一顆包了鈕扣。
Dun right: Mine. Again. | 又是我。

day 13 question 5 reply 7 end 8 award 3 5
A: Give them back to Wen | 還給文硯
B: Leave the cat's hoard | 留給貓掌櫃
narrator: Tao swept the roof and found a hoard behind the water jar. | 阿桃打掃屋頂，在水缸後面發現了一堆寶藏。
Tao left: A chopstick, two buttons, a fish bone and Wen's spectacles from last year! | 筷子、鈕扣、魚骨，還有文硯去年的眼鏡！
Cat right: My treasury. Touch nothing. | 我的金庫。一樣都別碰。
Wen left: Those are my spectacles! I searched for a month! | 那是我的眼鏡！我找了一個月！
Cat right: And I kept them safe for twelve. To whom do they belong now, Tao? | 我替你保管了十二個月。阿桃，現在歸誰？
narrator dim: Wen put them on. He could see the whole street, and the cat's disgust. | 文硯戴上眼鏡，看清了整條街，也看清了貓的嫌棄。
Cat right: Next year I'm keeping the new pair. | 明年我收你那副新的。
Wen left: Fine. I have a new pair. The cat may keep the past. | 好吧，我有新的了。舊的給貓當回憶。
narrator dim: The cat set the spectacles on the fish bone, and admired them for an hour. | 貓把眼鏡架在魚骨上，欣賞了一個時辰。

day 14 question 5 reply 7 end 8 award 5 3
A: Qing's clear broth | 青嬸的清湯
B: Hong's red broth | 洪叔的紅湯
narrator: Qing and Hong came from Willow with a pot each, and did not sit together. | 青嬸和洪叔從柳下居來，各提一鍋，分開坐著。
Qing right: My clear broth warms you like a letter from home. | 我的清湯，暖得像家書。
Hong left: My red broth warms you like a house on fire. | 我的紅湯，暖得像失火。
Tao right: I love them both! Um. Am I allowed to say that? | 兩鍋我都愛！呃，可以這麼說嗎？
Qing right: No. Tonight, on this roof, you choose. | 不行。今晚在這屋頂上，你得選。
Hong left: Clear. Fine. I'll put chilli in her bowl when she isn't looking. | 清湯，好吧。趁她不注意，我往她碗裡加辣。
Qing right: I'm looking. Put it in. | 我看著呢。加吧。
Qing right: Red! Well. He did make it well. Don't tell him I said so. | 紅湯！哼。他是熬得好。別說是我說的。
Hong left: I heard. | 我聽見了。

day 15 question 5 reply 8 end 8 award 3 5
A: Open the umbrella | 撐開傘
B: Keep it in the cupboard | 收進櫃子
narrator: The first spring drizzle came down, so fine it hardly bothered to land. | 春天第一場細雨下來了，細得幾乎懶得落地。
Wen left: Wan painted me this umbrella. It has plum blossoms on it. | 晚姨給在下畫了這把傘，上面有梅花。
Tao right: It's too pretty to get wet! | 漂亮得捨不得淋濕！
Wen left: That, I regret, is the whole purpose of an umbrella. | 遺憾的是，淋濕正是傘的本分。
Tao right: Open it, or keep it dry in the cupboard? | 撐開它，還是收在櫃子裡保持乾爽？
narrator dim: Wen opened it. In the rain the painted plums looked wetter, and redder. | 文硯撐開傘。雨裡，畫上的梅花又濕又紅。
Dun right: Room for two? | 擠得下兩個嗎？
Wen left: For you, Dun, room for half. | 你的話，大墩，擠得下半個。
narrator dim: They kept the umbrella dry and got soaked themselves. Wen called it conservation. | 傘保住了，人都淋濕了。文硯說這叫典藏。

day 16 question 4 reply 6 end 7 award 5 3
A: Braise them tonight | 今晚燜筍
B: Save some for the panda | 留給熊貓
narrator: Kong came up the stair with a basket of spring bamboo shoots. | 空師父挑著一筐春筍上了樓。
Kong right: The first shoots. My neighbour let me have these. | 頭一批筍。是鄰居讓給我的。
narrator dim: The neighbour had followed him all the way, and was eating the basket. | 那位鄰居一路跟來，正在啃筐子。
Tao left: Shall we braise them, or leave some for your neighbour? | 燜筍，還是留一些給你的鄰居？
narrator dim: Tao braised the shoots in soy and sugar. The panda watched, betrayed. | 阿桃用醬油和糖燜了筍。熊貓看著，很受傷。
Kong right: It will forgive you. It forgives anyone holding a bowl. | 牠會原諒你的。拿著碗的人牠都原諒。
narrator dim: The panda took the whole basket up to the roof ridge, and sat there content. | 熊貓抱走整筐，坐上屋脊，心滿意足。
Kong right: That is what I call a good neighbour. A fed one. | 這才叫好鄰居：吃飽了的。

day 17 question 5 reply 7 end 8 award 3 5
A: The blue bowls | 那十只藍碗
B: Dun's soup pot | 大墩的湯鍋
Yun left: Today the snow turns to rain. The almanac says so. | 今天雪轉雨，黃曆上寫的。
Tao right: Then why is it snowing? | 那為什麼在下雪？
Yun left: The snow hasn't read the almanac. Put the bowls out anyway. | 雪沒讀過黃曆。碗照樣擺出去。
Tao right: Bowls for what? | 擺碗做什麼？
Yun left: For the first rain. It makes the best tea. Which bowls? | 接頭一場雨，泡茶最好。用哪些碗？
narrator dim: Ten blue bowls stood in a row on the roof, as they had once stood in ten towns. | 十只藍碗在屋頂排成一行，就像當年在十座城裡。
Yun left: Don't turn them over. There's nothing written under them now. | 別去翻碗底。這回底下沒寫字。
narrator dim: Dun's pot caught more rain than all the bowls together, and a leaf. | 大墩的鍋比所有碗接得都多，還多一片葉子。
Dun right: Leaf tea. | 葉子茶。

day 18 question 5 reply 6 end 7 award 5 3
A: Keep it on the roof | 留在屋頂上
B: Wash it off | 洗掉它
narrator: Dun had asked to learn one character. Wen chose "spring". | 大墩說想學一個字。文硯挑了「春」字。
Wen left: Three strokes across, and the sun underneath. Like a field with the day coming up. | 三橫，底下一個日。像田上日出。
Dun right: Like this? | 這樣？
Wen left: That is... a very large spring. It is on the roof tiles. | 這……是很大的一個春。寫在瓦片上了。
Dun right: Keep it? | 留著？
narrator dim: Nobody washed it off. Birds flying over saw "spring", and came down early. | 沒人洗掉它。飛過的鳥看見「春」，提早落了腳。
narrator dim: Tao came with a bucket, and stopped. | 阿桃提著水桶來了，又停住了。
Tao left: It's the best writing in the house. I'll scrub round it. | 這是全家寫得最好的字。我繞著它刷。

day 19 question 5 reply 7 end 7 award 3 5
A: Tea for Jin | 給他倒茶
B: Plum wine for Jin | 給他斟梅酒
narrator: Jin's sedan chair stopped at the door. It was even wider this year. | 金老闆的轎子停在門口。今年又更寬了。
Jin right: I wish to buy your roof. Only for the evenings. | 我想買你們的屋頂。只買晚上。
Tao left: You can sit on it for nothing, you know. | 你知道的，坐上來不用錢。
Jin right: For nothing? Then where is the catch? | 不用錢？那陷阱在哪？
Tao left: The catch is you wash the cups. Tea, or plum wine? | 陷阱是你得洗杯子。要喝茶還是梅酒？
narrator dim: Jin drank his tea with the sunset, and forgot to say anything rich. | 金老闆就著晚霞喝茶，忘了說有錢話。
Jin right: Put me down for every evening. I'll bring my own cloth. | 每晚都給我留個位子。我自帶抹布。
narrator dim: After one cup Jin sang a song about plates. After two, he went and washed them. | 一杯下肚，金老闆唱盤子歌。兩杯，他洗盤子去。

day 20 question 6 reply 8 end 9 award 5 3
A: Evict the mouse | 趕走老鼠
B: Sign it a lease | 跟牠簽約
narrator: Something scratched under the tiles. The cat's ears turned, one at a time. | 瓦片底下有東西在扒。貓的耳朵一隻一隻轉了過去。
Cat left: A mouse. It has come back for the spring. | 老鼠。牠回來過春天了。
Wen right: Shall we set a trap? | 要放捕鼠夾嗎？
Cat left: A trap? I am the trap. But it did pay rent once. | 放夾子？我就是夾子。不過牠從前付過一次房租。
Wen right: With what? | 拿什麼付的？
Cat left: A walnut. So, Wen: evict it, or give it a lease? | 一顆核桃。所以，文硯：趕走牠，還是跟牠簽約？
narrator dim: The cat went under the tiles. An hour later it came out alone, and smug. | 貓鑽進瓦底，一個時辰後獨自出來，一臉得意。
Cat left: It left a walnut, and a forwarding address. | 牠留下一顆核桃，和新地址。
narrator dim: Wen drew up a lease in his best hand. The mouse signed it with a footprint. | 文硯用最工整的字寫了租約。老鼠按了個腳印。
Wen right: Rent: one walnut a month. Cheaper than us. | 月租一顆核桃。比我們便宜。

day 21 question 4 reply 6 end 7 award 3 5
A: Onion pancakes | 蔥油餅
B: Tofu with green onion | 小蔥拌豆腐
Dou left: The first green onions of the year. I grew them in a tofu tub. | 今年頭一批蔥。我種在豆腐桶裡的。
Tao right: Do they taste of tofu? | 吃起來有豆腐味嗎？
Dou left: They taste of patience. Same thing. | 有耐心的味道。差不多。
Tao right: Onion pancakes, or tofu with onion on top? | 做蔥油餅，還是小蔥拌豆腐？
narrator dim: Tao's pancakes went round the roof once. Only the plate came back. | 阿桃的蔥油餅在屋頂上傳了一圈，回來只剩盤子。
Dou left: Next year I'll grow them in a bigger tub. | 明年我換個大桶種。
narrator dim: White tofu, green onion: the plate looked like a hillside after snow. | 白豆腐，綠蔥花，盤子像雪後的山坡。
Dou left: It's the only dish I trust. It can't get complicated. | 我只信這道菜。它複雜不起來。

day 22 question 5 reply 7 end 8 award 5 3
A: Just for supper | 吃頓晚飯
B: For the whole week | 住一整週
narrator: Wen's mother arrived without warning, which is how she arrives. | 文硯的娘沒打招呼就來了。她向來這樣來。
Shu right: Your collar is crooked, your tea is cold, and there's ink on your ear. | 領子歪了，茶涼了，耳朵上還有墨。
Wen left: Mother, I passed the examination. | 娘，孩兒考中了。
Shu right: Yes, and your collar is still crooked. I miss nothing. | 是啊，領子還是歪的。我什麼都看得見。
Tao left: Mrs Shu, will you stay for supper, or for the whole week? | 舒夫人，您留下吃晚飯，還是住一整週？
Shu right: Supper. I'll need the walk home to list what I noticed. | 一頓就好。回家路上，我要把看到的列一列。
Wen left: It will be a long walk. | 那會是很長的一段路。
narrator dim: She stayed the week. By the seventh day every collar in the inn was straight. | 她住了一週。第七天，店裡人人的領子都正了。
Cat right: Even mine. I don't wear one. | 連我的也正了。我根本沒戴。

day 23 question 5 reply 7 end 7 award 3 5
A: Tao names it | 阿桃取名
B: Wen names it | 文硯取名
narrator: The sky was clear and cold. Every star was out, and a few looked new. | 天空又晴又冷，星星全出來了，有幾顆像是新的。
Wen left: That one is the Weaver. That one, the Herdsman. | 那顆是織女，那顆是牛郎。
Tao right: That one's a dumpling. And that's a ladle, pointing at the dumpling. | 那顆是餃子。那是勺子，正指著餃子。
Wen left: The Ladle is real, in fact. It is in every book. | 北斗的確像勺子，書上都有。
Tao right: Ha! Shall I name the next one, or will you? | 哈！下一顆我來取名，還是你來？
Tao right: That one's Dun. Big, quiet and always there. | 那顆叫大墩。又大又安靜，一直都在。
Dun left: ...Nice star. | ……好星星。
Wen left: That one I shall call "Fifth Attempt". It took its time, and then it shone. | 那顆就叫「第五回」。它等了好久，然後亮了。

day 24 question 6 reply 8 end 9 award 5 3
A: Ou fixes it | 阿藕來救
B: Ou shows Tao how | 阿藕教阿桃
narrator: Ou had come from Lotus to see the inn. She would not be helped up the ladder. | 阿藕從荷香村來看客棧。她不肯讓人扶她上梯子。
Ou right: I can do it. At home I do it with a sack of rice. | 我行的。在家我扛著一袋米都爬得上去。
Dun left: I'll stand underneath. Just standing. | 我站在下面。就站著。
Ou right: Fine. But don't look helpful. | 好吧。但別一副要幫忙的樣子。
narrator dim: At the top, Tao had saved her the best seat, and a problem. | 到了頂上，阿桃給她留了好位子，還有個難題。
Tao left: Ou, I burnt the rice. Will you save it, or show me how? | 阿藕，我把飯燒焦了。你來救，還是教我救？
narrator dim: Ou saved it in four minutes, and was very pleased with Tao for needing her. | 阿藕四分鐘就救好了，很滿意阿桃需要她。
Ou right: Burn it again tomorrow. I'm staying three days. | 明天再燒焦一次。我住三天。
Ou right: Scrape off the top, add scallion, lid on. Don't watch it. It gets shy. | 刮掉上層，撒蔥，蓋鍋。別盯著，它會害羞。
Tao left: You sound just like my granny! | 你講話跟我婆婆一模一樣！

day 25 question 5 reply 7 end 7 award 3 5
A: Wrap some dumplings | 一起包餃子
B: Just eat | 只管吃
narrator: Someone came up the drainpipe instead of the stair. | 有人沒走樓梯，是順著水管爬上來的。
Flea right: Evening! I smelled leeks, so I came the quick way. | 晚上好！我聞到韭菜，就抄捷徑來了。
Wen left: My purse is gone. | 在下的錢袋不見了。
Flea right: Old habit. Here. I put a coin in, for the fright. | 老習慣了。還你，多放了一文，給你壓驚。
Tao left: The leek dumplings are nearly done. Will you wrap some, or just eat? | 韭菜餃子快好了。你要一起包，還是只管吃？
narrator dim: Flea's fingers were fast. The dumplings came out tiny, neat and slightly stolen-looking. | 小跳蚤手快，餃子包得又小又齊，有點像偷來的。
Flea right: Count them, Wen. I dare you. | 文硯，你數數看。我賭你數不清。
narrator dim: Flea ate twelve. When Wen checked his purse, it held thirteen coins. | 小跳蚤吃了十二個。文硯一查錢袋，裡面有十三文。

day 26 question 5 reply 6 end 7 award 5 3
A: Leave it ringing | 讓它響
B: Tie its tongue at night | 夜裡綁住鈴舌
narrator: Dun hung his caravan bell under the eaves. The spring wind found it at once. | 大墩把他的駝鈴掛在屋簷下。春風馬上就找到了它。
Tao left: It sounds like somewhere far away. | 聽起來像很遠的地方。
Dun right: Sounds like home, now. | 現在聽起來像家。
Wen left: It rings whenever the wind turns. I shall never sleep again. | 風一轉它就響。在下再也睡不著了。
Dun right: Leave it up? | 掛著？
narrator dim: It rang all night. Wen slept like a stone, and said in the morning he hadn't. | 它響了一整夜。文硯睡得像石頭，早上卻說沒睡著。
narrator dim: Dun tied the bell's tongue with a ribbon. The wind tried it all night, politely. | 大墩用緞帶綁住鈴舌。風整夜都在輕輕地試。
Wen left: Thank you. By morning I shall miss it, I expect. | 謝謝。我猜到了早上，在下會想念它。

day 27 question 5 reply 7 end 8 award 3 5
A: A feast on the roof | 屋頂擺一桌
B: Save them for March | 留到三月
Wen left: February's books are closed. We made a profit of eleven coins. | 二月的帳結了，盈餘十一文。
Tao right: Eleven! What shall we do with them? | 十一文！拿來做什麼？
Yun right: In my day, eleven coins paid for a wedding. | 在我那時候，十一文能辦一場喜酒。
Wen left: In Granny's day, it seems, marrying was very cheap. | 照婆婆說，那時候成親可真便宜。
Tao right: A feast on the roof, or keep them for March? | 屋頂上擺一桌，還是留到三月？
narrator dim: Eleven coins bought a duck, a jar of wine, and more laughter than Wen could enter. | 十一文買了鴨和酒，還有多得記不下的笑聲。
Wen left: Profit: none. Joy: I have no column for it. | 盈餘：零。歡樂：帳上沒有這一欄。
Wen left: Saved. In March we shall be eleven coins rich. | 存下了。三月我們就有十一文的身家。
Dun right: Or one duck. | 或一隻鴨。

day 28 question 6 reply 8 end 9 award 5 3
A: Spend it together | 一起好好過
B: Sleep right through it | 一覺睡過去
narrator: February had a day to spare this year. Nobody was sure what to do with it. | 今年二月多了一天，誰也不知道拿它怎麼辦。
Wen left: A spare day. It isn't in the accounts. It isn't anywhere. | 多出來的一天。帳上沒有，哪裡都沒有。
Cat right: Then it's mine. I claim it. | 那就是我的。我認領了。
Tao left: Everyone gets a slice! Like a rice cake. | 人人有份！像切年糕一樣。
Yun right: A day like this comes once in four years. Spend it well, or not at all. | 四年才來一次的日子。要嘛好好過，要嘛別過。
Tao left: Then do we spend it, or sleep through it? | 那我們是好好過，還是睡過去？
narrator dim: They spent it on the roof doing nothing in particular, the best use of a spare day. | 他們在屋頂上閒坐了一天。多出來的日子就該這樣。
Yun right: Good. Same roof in four years, then. | 很好。四年後，同一個屋頂見。
narrator dim: Everyone slept. Only the cat stayed awake, guarding the day it had claimed. | 大家都睡了。只有貓醒著，守著牠認領的那一天。
Cat right: Nothing happened. Perfect. I claim the next one too. | 什麼都沒發生。完美。下一個我也認領。
