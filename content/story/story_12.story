# Lotus: a girl of ten keeps her grandfather's kitchen, and will not be helped.
story 12

chapter 0
backdrop 9
narrator: East of the lake, the road turned to water, and the water turned to lotus. | 湖的東邊，路變成了水，水又變成了荷花。
Wen left: The village is called Lotus, it grows lotus, and I believe that it eats lotus. | 村子叫荷香，種的是荷，在下相信吃的也是荷。
Tao right: Every part of it? | 每個部分都吃？
Wen: Root, seed, leaf and flower. The frogs are understandably nervous. | 根、蓮子、葉子、花都吃。難怪青蛙很緊張。
Dun left: Geese. | 鵝。
Tao: Those are ducks, Dun. Listen. Geese don't say quack. | 大墩，那是鴨子。你聽，鵝不會呱呱叫。
Dun: Sure? | 確定？
Tao: Quite sure. | 很確定。
Dun: ...Could be pretending. | ……也許是裝的。
narrator dim: A tub came spinning over the pond, with a small girl and a paddle taller than she was. | 一只木盆打著轉划來，坐著個小女孩，槳比她還高。
Ou right: You! Are you eating or standing? No standing. It frightens the ducks. | 喂！你們是來吃飯還是來站的？不准站，會嚇到鴨子。
Dun: Frightens them? | 嚇到牠們？
Ou: You're enormous. Sit down at once. I'm Ou. This is Grandpa's kitchen, and I'm in charge. | 你太大了，快坐下。我是阿藕，爺爺的廚房歸我管。
Tao left: Where's your grandpa? | 你爺爺呢？
Ou: In bed. He fell in the pond and caught a cold, and I'm not to cook anything hot. | 在床上。他掉進池塘著了涼，不准我煮熱的東西。
Yun left: And what are you cooking? | 那你在煮什麼？
Ou: Everything hot. Don't tell him. Who are you? | 全是熱的。別告訴他。你是誰？
Yun: An old woman who would like her lunch. Is there a menu? | 一個想吃午飯的老太婆。有菜單嗎？
Ou: There's Three Treasures. Which three depends. | 有炒三鮮。是哪三鮮，看情況。
Wen left: Depends on what? | 看什麼情況？
narrator hide: Ou did not answer. She had already paddled off, in a circle, shouting at a duck. | 阿藕沒回答。她早划走了，繞著圈對一隻鴨子大喊。

chapter 1
backdrop 2
narrator: Ou's kitchen had one wok, two chopping boards, and a great many opinions. | 阿藕的廚房有一口鍋、兩塊砧板，還有一大堆主意。
Ou right: Three Treasures! Any three things, hot wok, done. Next! | 炒三鮮！隨便三樣，熱鍋一炒，好了。下一位！
Tao left: Any three? Shouldn't it be the same three every time? | 隨便三樣？不是每次都該是那三樣嗎？
Ou: Which three is a thing families stop speaking over. Grandpa says. | 爺爺說，到底是哪三樣，有的人家為此吵到不說話。
Ou: So I do a different three each time. Then nobody can be cross. | 所以我每次都換三樣，就沒人能生氣了。
narrator dim: Everybody was cross. | 人人都生氣了。
Wen left: That gentleman has had lotus seed, fish and a duck egg. He asked for shrimp. | 那位客官吃到了蓮子、魚和鴨蛋。他要的是蝦。
Ou: He's had the shrimp's cousins. | 他吃到了蝦的親戚。
Wen: And this lady has had lotus root, lotus root, and a kind of lotus root. | 這位大娘吃到了藕、藕，還有一種像藕的藕。
Ou: That's a very fashionable three. | 那是很時興的三鮮。
Tao left: Ou, let me try. Shrimp, bamboo and mushroom, and the wok smoking hot... | 阿藕，讓我來。蝦、筍、香菇，鍋要燒到冒煙……
Ou: No! It's my kitchen! You can wash the leaves. | 不要！這是我的廚房！你去洗荷葉。
Tao: I can what? | 我去什麼？
Yun right: You heard. Wash the leaves. | 你聽到了。洗荷葉。
Tao: Granny! You're on her side? | 婆婆！你幫她？
Yun: I'm on the side of whoever's in charge. It's her kitchen. | 誰當家我幫誰。是她的廚房。
narrator dim: So Tao washed lotus leaves, with the face of someone who has been fed a lemon. | 於是阿桃去洗荷葉，一張臉像被餵了檸檬。
Jin left: What shall we do with the dishes nobody ordered? There are eleven. | 沒人點的菜怎麼辦？有十一盤。
Ou right: Eat them. | 吃掉。
Jin: I have eaten nine. I do not mind. In my restaurants, everything matched. It was very dull. | 我吃了九盤。沒關係。我的酒樓樣樣都配好，悶死了。
Ou: You're the only one who ever likes them. | 只有你會喜歡那些菜。
Jin: Then I am a regular. I have never been a regular anywhere. | 那我就是熟客了。我從沒當過誰的熟客。

chapter 2
backdrop 3
narrator: That night a sneeze came through the wall like a cannon. Then another, with words in it. | 那晚隔牆傳來一聲噴嚏，像放炮。又一聲，夾著話。
Ou right: That's Grandpa. He says, "Is that child cooking?" He can sneeze whole sentences. | 是爺爺，問「孩子在煮東西嗎？」他打噴嚏也會說話。
Tao left: Is he very ill? | 他病得很重嗎？
Ou: No. But he's old, and he keeps saying so, and I don't like it. | 不重。可他老了，他一直這麼說，我不愛聽。
Yun left: Old people say that so that you'll argue. Argue with him. | 老人家這麼說，就是想你跟他頂嘴。跟他頂。
Ou: I do. He says I'm too little to make his sweet lotus root, and I say I'm not. | 我頂了。他說我太小，做不了桂花糖藕，我說我不小。
Wen left: Sweet lotus root? | 桂花糖藕？
Ou: Sticky rice in every hole, stewed in syrup, with osmanthus. It's his. Nobody else makes it. | 藕孔塞糯米，糖水燉，撒桂花。那是他的菜，沒人會。
Ou: It's his best dish, and his hands shake now. So somebody has to learn it. | 那是他的拿手菜，可他的手現在會抖。總得有人學。
Tao left: Then let's learn it! I'll show you. | 那我們來學！我教你。
Ou: No. He has to see that I can do it myself. | 不要。得讓他看見是我自己做的。
narrator dim: Tao opened her mouth. Then she shut it, and looked at Granny. | 阿桃張開嘴，又閉上了，看了婆婆一眼。
Yun right: Don't look at me. I know that face. I've seen it in the mirror. | 別看我。這張臉我認得，在鏡子裡見過。
Tao: She's just like you. | 她跟你一模一樣。
Yun: She's just like you. You were worse. You set fire to a pudding. | 她跟你一模一樣。你還更糟，你把布丁點著了。
Tao: That pudding was asking for it. | 那布丁是自找的。
Ou right: The Lotus Festival is in six days. Grandpa has made it every year for sixty years. | 荷花節還有六天。爺爺六十年來年年都做。
Wen left: So you have six days to learn a dish that took him sixty years. | 所以你有六天，去學他花了六十年的菜。
Ou: Six days is loads. | 六天很多了。
Dun left: Brave. | 有膽。
Ou: Will you help? Not with the cooking. With everything else. | 你們幫我好不好？不是幫著煮，是幫其他的。
narrator hide: Tao promised to help with everything else. It was the hardest promise she ever made. | 阿桃答應幫其他的。那是她這輩子最難守的承諾。

chapter 3
backdrop 2
narrator: The first lesson began at dawn. Tao sat on her hands, and talked. | 第一課天一亮就開始。阿桃坐在自己手上，只動嘴。
Tao left: Cut the end off the root, like a lid. Keep the lid! You'll need it. | 把藕的一頭切下來，當蓋子。蓋子留著！等一下要用。
Ou right: I've thrown it in the pond. | 我丟進池塘了。
Tao: Dun, the lid. | 大墩，蓋子。
narrator dim: Dun went into the pond up to his waist, and came back with the lid and two ducks. | 大墩下了池塘，水淹到腰，撈回了蓋子和兩隻鴨子。
Dun right: Ducks. Probably. | 鴨子。大概是。
Tao: Now fill every hole with sticky rice. Every one, right to the end. | 現在每個孔都塞滿糯米。每一個都要塞到底。
Ou right: How many holes are there? | 一共有幾個孔？
Wen left: I have counted. Nine in this root, and about six hundred grains to each hole. | 在下數過了。這節藕九個孔，每孔約六百粒米。
Ou: That's... that's loads! | 那……那好多啊！
Tao left: Six days is loads, you said. | 你說六天很多的。
narrator dim: Ou pushed rice in. Rice fell out of the other end. She pushed harder, and more fell out. | 阿藕把米推進去，米從另一頭掉出來。越推掉得越多。
Ou: It's doing it on purpose! | 它是故意的！
Tao: Gently! Pat the end, and... no, here, let me just... | 輕一點！拍拍那頭，然後……不，讓我來……
Yun left: Tao. Hands. | 阿桃。手。
narrator dim: Tao sat back on her hands. It looked painful, and it was. | 阿桃又坐回自己手上。看起來很痛，確實很痛。
Yun: Don't push the rice, child. Tap the root on the board, and let the rice fall in by itself. | 孩子，別推米。拿藕在砧板上輕敲，讓米自己掉進去。
Ou: That's slow! | 那好慢！
Yun: Yes. Slow is a thing you put in, like sugar. | 是慢。慢也是要放進去的，跟糖一樣。
narrator dim: Tap, tap. The rice slid down, grain by grain, and stayed. | 嗒、嗒。米一粒粒滑下去，留住了。
Ou: It's staying! Look, it's staying in! | 留住了！你看，米沒掉！
Tao right: Granny, that's what you told me. Word for word. I was eight. | 婆婆，這是你以前跟我說的。一字不差。那年我八歲。
Yun: And you went on pushing for two more years. | 結果你又硬推了兩年。
Tao: It's very strange, hearing it from the other side of the stove. | 站在灶的另一邊聽，感覺好奇怪。

chapter 4
backdrop 2
narrator: On the third day Ou made crackling bells: tofu skin, rolled up and fried until it rang. | 第三天，阿藕做乾炸響鈴：豆皮捲好，炸到會響。
Ou right: Bite one. Go on. | 咬一個。快。
narrator dim: Dun bit one. Across the pond, a duck took off in alarm. | 大墩咬了一口。池塘對面，一隻鴨子嚇得飛了起來。
Dun left: Loud. | 好響。
Ou: No one has ever eaten one in secret. Grandpa says it can't be done. | 從來沒有人能偷吃它。爺爺說辦不到。
Wen left: Nonsense. It is a matter of technique. The jaw, the tongue, the breath. | 胡說。這是技巧問題。下巴、舌頭、呼吸。
backdrop 3
narrator: At midnight Wen crept downstairs in his socks, to test his theory. | 半夜，文硯穿著襪子溜下樓，要驗證他的理論。
Wen left alone aside: Slowly. Soften it with the tongue. Then one very small... | 慢慢來。先用舌頭潤軟。然後非常小口地……
narrator dim: CRACK. Every lamp in the house came on. Two dogs barked, and a duck. | 喀啦！屋裡燈全亮了。兩條狗叫了，還有一隻鴨子。
Tao right: Who's there? Is it the Lake Ghost? Has it followed us? | 誰？是湖鬼嗎？跟著我們來了？
Cat right: I am here. I have been here the whole time. Do not look at me. | 本掌櫃在這裡，一直都在。別看我。
Wen: It was I. I am testing a theory. | 是在下。在下在驗證一個理論。
Tao right: With your mouth full? | 用塞滿的嘴驗證？
Wen: It has been disproved. Thoroughly. | 已經被推翻了。徹底推翻。
narrator dim: A sneeze came through the wall, with a sentence in it. | 隔牆傳來一聲噴嚏，裡頭夾著一句話。
Ou right: Grandpa says, "Who's eating my bells?" And, "Bring me one." | 爺爺說：「誰在吃我的響鈴？」還有「拿一個給我。」
Yun left: Take him two. He's been lying there listening to them all day. | 拿兩個去。他躺在那裡聽了一整天了。
Ou: How do you know? | 您怎麼知道？
Yun: Because I would. There's nothing worse than hearing good food through a wall. | 換作我也會。隔著牆聽好吃的，最難受了。
narrator dim: Ou took him three. The wall went crack, crack, crack, and then it laughed. | 阿藕拿了三個去。牆那邊喀、喀、喀，然後笑了。
narrator hide: Wen wrote in the ledger: Crackling bells, one. Theories, one. Both lost. | 文硯在帳本上記下：響鈴一個，理論一條，皆損失。

chapter 5
backdrop 9
narrator: On the fourth day the roots ran out, and they all went to dig more out of the pond. | 第四天藕用完了，大家下池塘去挖。
Ou right: You dig with your feet. Feel for it, then follow it along. Don't snap it! | 用腳挖。先踩到它，再順著摸過去。別弄斷！
Wen left: I see. And the mud comes up to roughly... where? | 明白了。那泥大概深到……哪裡？
Ou: On me, here. On you, about here. On him, only the knees. | 我的話，到這裡。你大概到這裡。他只到膝蓋。
narrator dim: Wen went in, and kept on going in, and stopped at the chin. | 文硯走下去，一直往下沉，沉到下巴才停。
Wen: It is very cold, and somebody is holding my foot. | 好冷，還有人抓著在下的腳。
Ou: That's a root. Don't snap it! | 那是藕。別弄斷！
Dun left: Got one. | 挖到一根。
narrator dim: Dun came up with a root as long as a boat, all in one piece, and a ring of ducks around him. | 大墩挖出船那麼長的一根藕，沒斷，身邊圍滿了鴨子。
Dun: ...They're following. | ……牠們在跟著我。
Ou: They think you're their mother. You're big, and you go slowly. | 牠們以為你是媽媽。你又大，走得又慢。
Dun: Don't want to be a mother. | 不想當媽媽。
Tao right: Dun, look at them. They're not biting. They're not even honking. | 大墩，你看。牠們沒咬你，也沒嘎嘎叫。
Dun: Quacking. | 在呱呱叫。
Tao: That's a nice quack. That's "Where are we going, Mother?" | 那是好的呱呱叫，意思是「媽媽，我們去哪？」
Dun: Bath. | 去洗澡。
Tao: That's a mother's answer, Dun. | 大墩，這是當媽的才會說的話。
Yun right: Out, all of you, before you take root. Wen first. He's turning blue. | 全都上來，別在裡頭生根了。文硯先上，他發青了。
Wen: Madam, I would, but I believe I have become part of the pond. | 老夫人，在下很想上來，可在下已是池塘的一部分了。
narrator dim: Dun pulled him out with a noise like a cork. The ducks followed them both home. | 大墩啵地把他拔了出來，像拔瓶塞。鴨子跟著回家。
Ou right: Now you're a duck's mother, you can't leave. It's the rule. | 你現在是鴨媽媽了，不能走。這是規矩。
narrator hide: That night Dun slept with eight ducks on him, and did not mind at all. | 那晚大墩身上睡了八隻鴨子，他一點也不介意。

chapter 6
backdrop 2
narrator: On the fifth day Ou stewed her first root in syrup, all by herself. | 第五天，阿藕頭一回自己用糖水燉藕。
Ou right: Nobody look. Nobody help. Nobody breathe. | 誰都不許看。誰都不許幫。誰都不許出氣。
Tao left: I'm not. I'm not even here. | 我沒有。我根本不在這裡。
narrator dim: The syrup bubbled. It went gold, then brown, then a colour that nobody wanted to name. | 糖水冒泡，變金，變褐，又變成誰也不想說的顏色。
Wen left: Is it meant to smell like that? I ask only for the record. | 本來就該是這個味道嗎？在下只是為了記錄才問。
Ou: It's fine! It's caramel! | 沒事！是焦糖！
narrator dim: She cut it. The rice fell out in a heap, and the slices lay down and gave up. | 她一刀切下。糯米掉成一堆，藕片倒下來，放棄了。
Ou: It's ruined. It didn't even hold together. | 毀了。連絲都沒連著。
narrator hide: She ran out, jumped into her tub, and paddled to the middle of the pond. | 她跑出去，跳進木盆，划到池塘中央。
backdrop 9
narrator: Tao sat on the bank with a plate. She did not call, or wave. She ate. | 阿桃端著盤子坐在岸邊。她不喊，也不揮手。她吃。
Ou right: What are you eating? | 你在吃什麼？
Tao left: Your lotus root. It's burnt, and it's falling apart, and it's not bad. | 你的藕。焦了，也散了，可是不難吃。
Ou: Liar. | 騙人。
Tao: Look at my ears. Are they red? | 看我的耳朵。紅了嗎？
Ou: ...No. | ……沒有。
Tao: Granny fed my first flatbread to a pig. The pig left home. | 我的第一個燒餅，婆婆拿去餵豬。豬離家出走了。
Ou: How many did you burn? | 你燒焦過幾個？
Tao: Granny says a thousand. I say nine hundred. The pig would say more. | 婆婆說一千個。我說九百個。那頭豬會說更多。
Ou: Did she shout at you? | 她罵你了嗎？
Tao: Every time. Then she cut me another piece of dough. Come in. It's getting cold. | 每次都罵。然後再給我切一塊麵團。上來吧，天涼了。

chapter 7
backdrop 3
narrator: That night Ou sat up by the lamp, not cooking. Granny sat opposite, not cooking either. | 那晚阿藕坐在燈下，沒做菜。婆婆坐在對面，也沒做。
Ou right: Tao says you're the best cook in three provinces. | 阿桃說您是三省第一的廚子。
Yun left: Tao says a great deal with her mouth full. | 阿桃嘴裡塞滿東西時，話特別多。
Ou: Then why don't you cook? | 那您為什麼不做菜？
Yun: I can't taste any more. It went out a little at a time, like a tide. | 我嚐不出味道了。一點一點退掉的，像潮水。
Ou: Like Grandpa's hands. | 跟爺爺的手一樣。
Yun: Just like. So I left Tao a note and went off, and I thought that was that. | 一模一樣。所以我留了字條給阿桃，以為就這樣了。
Ou: Was it? | 是那樣嗎？
Yun: Cut a lotus root. Go on, that one. Now pull it apart. | 切一節藕。去，那根。現在把它拉開。
narrator dim: Ou pulled. The halves came apart, and between them hung a hundred fine white threads. | 阿藕一拉。兩半分開了，中間垂著上百根細白的絲。
Yun: I went a thousand miles. She came after me with ten bowls and a cartload of friends. | 我走了一千里。她帶著十只碗、一車朋友追了上來。
Ou: The threads held on. | 絲還連著。
Yun: With a good root, they always do. Let his hands shake. He'll still be holding on. | 好藕的絲總是連著。手愛抖就讓它抖，他還是牽著你。
Ou: Will you show me how to make it right? | 您能教我怎麼做對嗎？
Yun: No. Tomorrow you'll make it wrong again, a little less. That's how it's done. | 不教。明天你再做錯一次，錯少一點。就是這樣學的。
Ou: That's a horrible way. | 好討厭的學法。
Yun: It's the only one. Low fire. Lid on. Go to bed. | 只有這一種。小火。蓋鍋蓋。去睡覺。
narrator hide: Ou went to bed. Granny sat up a long time, drawing threads out of a root. | 阿藕去睡了。婆婆坐了很久，從藕裡拉著絲。

chapter 8
backdrop 9
narrator: On the morning of the festival, the ponds were pink to the edge of the sky. | 荷花節的早上，池塘一路粉紅到天邊。
backdrop 2
narrator: In the kitchen five people stood with their hands behind their backs, and a cat sat on its paws. | 廚房裡，五個人都背著手，一隻貓坐在自己的爪子上。
Ou right: Lid off. Tap. Rice. Tap. Lid on. Pin. | 切蓋。敲。米。敲。蓋上。插籤。
Tao left: Pin it shut with a toothpick, that's right... Sorry. I'm not here. | 用竹籤把蓋子插牢，對……抱歉，我不在這裡。
Ou: Syrup. Low fire. Lid on. | 糖水。小火。蓋鍋蓋。
narrator dim: It stewed all morning. Nobody spoke. Jin dried the same cup forty times. | 燉了一上午，沒人出聲。金老闆把一只杯擦了四十遍。
Wen left: The colour is correct. I have compared it with a tortoiseshell comb. | 顏色正確。在下拿玳瑁梳子比過了。
Dun right: Smells right. | 聞著對。
Ou right: Granny Yun, is it right? | 雲婆婆，這樣對嗎？
Yun left: Don't ask me. Ask him. | 別問我。問他。
narrator dim: Ou cut one slice, and carried it through the wall on her best plate. | 阿藕切了一片，用最好的盤子端到牆那邊。
narrator hide: For a long time there was no sound at all. Then a sneeze, with a sentence in it. | 好久都沒一點聲音。然後一聲噴嚏，裡頭夾著一句話。
Ou right: He says it's too sweet! | 他說太甜了！
Tao left: Oh, Ou... | 喔，阿藕……
Ou: He says it's too sweet, and the rice is loose at one end, and can he have another slice. | 他說太甜，一頭米有點鬆，還問能不能再來一片。
Ou: And he says that the threads held on. | 他還說，絲連著。
Yun left: Well. That's a cook, then. | 嗯。那就是個廚子了。
narrator hide: Ou sat down on the floor and cried. Then she got up and made another. | 阿藕坐在地上哭了。然後她站起來，又做了一個。

chapter 9
backdrop 1
narrator: At the festival feast, Ou cooked Three Treasures for the whole village. | 節慶宴上，阿藕給全村做了炒三鮮。
Ou right: Today everyone says their own three, and I cook those. No arguing! | 今天每個人說自己的三鮮，我就炒那三樣。不准吵！
Wen left: Very wise. Shrimp, bamboo shoot, and a quiet life. | 高明。蝦、筍，還有清靜日子。
Ou: You can't fry a quiet life. | 清靜日子炒不了。
Wen: No. One must settle for the shrimp. | 也是。只好將就吃蝦了。
Dun left: Tofu. Bean. Duck. | 豆腐。豆子。鴨子。
Ou: Duck? You're a duck's mother! | 鴨子？你是鴨媽媽耶！
Dun: Not for eating. For keeping. | 不是吃的。是養的。
Jin left: Mine is whatever nobody else ordered. I am a regular. | 我的是別人都沒點的那三樣。我是熟客。
Ou: What about Tao? | 阿桃呢？
Tao left: Mine aren't for frying either. Wen, Dun and Granny. | 我的也不是炒的。文硯、大墩和婆婆。
Jin right: Four! It ought to be four! | 四鮮！應該是四鮮！
Tao: Jin, you're the wok. You hold all the rest together. | 金老闆，你是那口鍋。把我們全裝在一起。
Jin: The wok. I have never been a wok. I shall be a very good one. | 鍋。我從沒當過鍋。我會當一口很好的鍋。
Ou right: Granny Yun? | 雲婆婆呢？
Yun left: One granddaughter. Another granddaughter. And salt. | 一個孫女。再一個孫女。還有鹽。
Ou: I'm not your granddaughter. | 我又不是您孫女。
Yun: Then stop behaving like one. | 那就別學得這麼像。
backdrop 6
narrator: In the morning the road went on east, towards Dawn, and the sea beyond it. | 早上，路繼續往東，通往晨光，再過去就是海。
Ou right: Come back when the seeds are ripe! Bring the big one. The ducks will pine. | 蓮子熟了就回來！把大個子也帶來，鴨子會想他。
Dun left: Eight ducks. Counted. | 八隻鴨子。數過了。
Wen right: Seven pages left in the ledger. I have filled one with lotus. | 帳本還剩七頁。有一頁全寫了藕。
Yun left: Stop dawdling. Salt doesn't fetch itself. | 別磨蹭了。鹽不會自己走過來。
narrator hide: Behind them, a tub turned slowly on a pink pond, with a small cook asleep in it. | 身後的荷塘上，木盆慢慢打轉，小廚子睡在裡頭。
