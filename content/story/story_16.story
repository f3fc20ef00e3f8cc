# Peony: the spring fair, a clay pit, and a kite flyer who never stays.
story 16

chapter 0
backdrop 4
narrator hide: In spring the Hearth Inn shut for a month, and a new note went up on its door. | 開春，老灶房歇業一個月，門上貼了張新字條。
Tao left: "Gone for vinegar. All of us. Back soon." There. Nobody can say we didn't write. | 「全店買醋去。就回。」好了，這回可是留了字的。
Yun right: "Soon" is a dangerous word. I'd cross it out. | 「就回」兩個字很危險。我會劃掉。
Cat right: Go, then. The geese and I will run the place properly for once. | 去吧。我和鵝總算能把店管像樣了。
Dun left: Lock the cellar. | 把酒窖鎖好。
Tao left: Granny, where's your coat? You're not following me without a good warm coat. | 婆婆，外套呢？沒有一件好的暖外套，不准跟著我。
Yun right: It's spring, you ridiculous child. | 現在是春天，你這荒唐丫頭。
Tao: Coat. | 外套。
Yun: ...I'll carry it. | ……我拿著就是。
Wen left: Madam, where exactly is this vinegar? | 老夫人，那醋究竟在哪裡？
Yun: West. There's a spring fair at Peony on the way. We'll stop for the clay birds. | 西邊。路上牡丹鎮正逢春會，順道吃泥烤雞。
backdrop 6
narrator: The road went west through the mustard fields, and Granny walked at the back for once. | 路往西穿過油菜花田，婆婆難得走在最後。
Yun right: It's very restful, following. I see why you took it up. | 跟在後面真清靜。難怪你喜歡。
Tao left: I didn't take it up! You made me! | 我哪是喜歡？是你害的！
Yun: Did I? Walk faster. You're blocking the view. | 是嗎？走快點，你擋住風景了。
narrator hide: Over the next hill came a town that smelled of flowers and woodsmoke. | 翻過下一座山，有個鎮飄來花香和柴煙。

chapter 1
backdrop 11
narrator: Peony was holding its spring fair: kites overhead, and peonies as big as soup bowls. | 牡丹鎮正逢春會：天上飄著風箏，牡丹大如湯碗。
Tao left: What's that smell? Smoke and lotus leaves, and something very good inside them. | 什麼味道？煙味、荷葉味，裡面還包著好東西。
Yun right: Clay birds. You wrap them in a leaf, then in clay, and bake them in the ground. | 泥烤雞。先包荷葉，再糊黃泥，埋進地裡烤。
narrator dim: In the middle of the fair was a clay pit, quite cold, with a sign stuck in it. | 春會正中有個泥坑，冷冰冰的，上頭插著一塊牌子。
Wen left: "Gone to my daughter's. Cook wanted for the fair. Must like waiting." | 「去女兒家了。春會缺廚子。須耐得住等。」
Tao left: I'm a cook! | 我是廚子！
Yun: You don't like waiting. | 你耐不住等。
Tao: I can learn. It's only digging, and then lunch. | 我可以學。不過是挖土，然後吃午飯。
Feng right: Excuse me. Is there anything here I can eat with one hand? | 請問，這裡有什麼能一隻手吃的？
narrator dim: He had a kite string wound round his other hand, and never once looked down. | 他另一隻手纏著風箏線，從頭到尾沒低過頭。
Tao: Clay birds, as soon as I've baked some. About two hours? | 泥烤雞，等我烤好就有。大概一個時辰？
Feng: Two hours! I've never stayed anywhere two hours. The string won't have it. | 一個時辰！我從沒在哪裡待過一個時辰。線不肯。
Feng: Thirty springs I've come through Peony, and I've never had a clay bird. | 三十個春天我路過牡丹鎮，從沒吃上泥烤雞。
Tao: Sit down for two hours, and I'll give you the best lunch of your life. | 坐一個時辰，我請你吃這輩子最好的午飯。
Feng: Next spring! The wind's turning. | 明年春天吧！風轉向了。
narrator hide: The string pulled, and he went off over the peony beds, looking up. | 線一扯，他就仰著頭，越過牡丹花圃走了。

chapter 2
backdrop 11
narrator: The clay came out of the pit yellow and cold, and had to be heaped and rested. | 黃泥從坑裡挖出來，又黃又冷，得堆起來醒一醒。
Dun left: Dug. | 挖好了。
Tao right: Dun, that's the whole pit. | 大墩，整個坑都被你挖了。
Dun: Put it back? | 放回去？
Wen left: No! We need every spadeful. I've done the sums. Two coats a bird, six birds a heap... | 別！每鏟都要用。一隻兩層泥，一堆六隻……
Yun left: Two coats. One for the heat, and one for patience. | 兩層泥。一層擋火，一層養耐性。
Tao: What's the patience for? | 耐性做什麼用？
Yun: For you. After an hour you'll want to crack it open. Don't. | 給你用的。烤半個時辰你就想敲開。別敲。
narrator dim: Tao wrapped the first bird in a lotus leaf, then in clay, then in clay again. | 阿桃用荷葉包好第一隻雞，糊一層泥，再糊一層。
Tao: It looks like a rock. A rock with a secret. | 看起來像塊石頭。藏著秘密的石頭。
Yun: Don't admire it. Bake it. | 別欣賞了。拿去烤。
narrator: An hour later, Tao knocked on the clay. | 半個時辰後，阿桃敲了敲泥殼。
Tao: It says "thud". | 它說「咚」。
Yun: Then it isn't done. When it's done, it rings like a cup. | 那就還沒熟。熟了會響，像敲杯子。
narrator dim: An hour after that she knocked again. It rang, small and clear. | 又過了半個時辰，她再敲。叮的一聲，清清脆脆。
Yun: There. Now you're a clay cook. That's all the secret there is: waiting. | 聽見沒？這下你是泥烤師傅了。秘訣就一個：等。
Tao: Waiting is the worst recipe in the world. | 等，是天下最難的菜譜。
narrator hide: They cracked it open. The steam smelled of lotus, and of the whole spring. | 敲開泥殼，熱氣裡全是荷葉香，整個春天都在裡面。

chapter 3
backdrop 11
narrator: Feng came by the next morning, and the next, and each time the string pulled him on. | 風箏客隔天又來，再隔天也來，每回都被線扯走。
Feng right: Is it done? | 熟了嗎？
Tao left: Half an hour more. Sit down! | 還要兩刻鐘。坐下！
Feng: I can't. Feel that. It's pulling north-east. | 不行。你摸摸，它往東北拉。
Wen left: Forgive me, sir. Why not simply tie it to something? | 老兄，恕在下直言：何不把它綁在什麼東西上？
Feng: Tie a kite? You might as well tie the wind. I've followed it since I was six. | 綁風箏？不如去綁風。我六歲起就跟著它走。
Tao left: Where does it take you? | 它帶你去哪裡？
Feng: Everywhere. I've seen the whole country from underneath. Mostly the sky part. | 哪裡都去。整個天下我都從底下看過。多半是天。
Yun left: And eaten nothing but buns, with one hand, on the move. | 一路上只吃包子，單手，邊走邊吃。
Feng: Skewers. Pancakes. Once, a very long noodle. | 還有串串、煎餅。有一回，一根很長的麵。
Tao left: That isn't eating. That's being chased by food. | 那不是吃飯，是被飯追著跑。
narrator dim: The string jerked. Feng took three steps backwards, and apologised to a peony. | 線一抽，風箏客倒退三步，還向一株牡丹道歉。
Feng: Tomorrow! Keep me a wing! | 明天！給我留個雞翅！
narrator dim: Half an hour later the bird rang, and he was two fields away. | 兩刻鐘後，泥殼響了，他已走到兩塊田外。
Dun right: Kept a wing. | 留了雞翅。
Tao: He'll never stay two hours. Not unless somebody holds that kite for him. | 他永遠待不了一個時辰。除非有人替他拉住風箏。
Dun: ...What sort of kite? | ……什麼樣的風箏？

chapter 4
backdrop 11
narrator: On the great day of the fair, the whole of Peony came to the pit at once. | 春會正日，全牡丹鎮一齊湧到了坑邊。
Wen left: One at a time! Please form a line! A line is persons, one behind another! | 一個一個來！請排隊！隊，就是人一個接一個站！
Tao right: Two birds for the lady in blue! Three for the man with the goat! | 穿藍衣的大姐兩隻！牽羊的大哥三隻！
Wen: The goat has eaten a receipt. I believe it was my only copy. | 羊吃了一張收據。在下相信那是唯一的底單。
Yun left: Give me that ledger. Stand aside. | 帳本給我。站旁邊去。
narrator dim: Granny stood on a stool and looked at the crowd. The crowd became a line. | 婆婆站上凳子，朝人群一看。人群就成了一條隊。
Wen left: Madam, how did you do that? | 老夫人，您是怎麼辦到的？
Yun left: Forty years of feeding people in a hurry. You, with the goat. The back. | 四十年來餵飽趕時間的人。你，牽羊的，排後面。
Tao: Granny, red, yellow or blue? The lady wants the prettiest. | 婆婆，紅的、黃的還是藍的？那位要最好看的。
Yun: Blue. Nobody eats blue food, so it's the one she'll remember. | 藍的。沒人吃藍色的東西，所以她會記得。
Wen left: Madam, that is two hundred birds. I have counted three times, and got the same answer. | 老夫人，兩百隻了。在下數了三遍，答案都一樣。
Yun left: Don't sound so surprised. | 別那麼驚訝。
narrator dim: Over the square went a large white kite with a very long neck. | 廣場上空飄過一只大白風箏，脖子很長。
Tao: Dun? You've gone quite pale. | 大墩？你臉都白了。
Dun left: That's his kite. | 那是他的風箏。
Wen right: Oh dear. It is a goose. | 哎呀。是隻鵝。

chapter 5
backdrop 18
narrator: At night the wind dropped, and so, for once, did Feng. | 夜裡風停了，風箏客也難得停了下來。
Tao left: Feng, why kites? | 風箏客，為什麼是風箏？
Feng right: My mother made them. She said a kite is a letter with no words in it. | 我娘做風箏。她說，風箏是一封沒有字的信。
Tao: Who reads it? | 誰來讀？
Feng: Whoever looks up. They see it, and they know that somebody's well, somewhere. | 抬頭的人。看見了，就知道某處有人平安。
Feng: When I left home, she flew one every day, and so did I. I've never stopped. | 我離家後，她天天放一只，我也是。從沒停過。
Wen left: And your mother, sir? Does she still...? | 令堂呢，老兄？她還……？
Feng: She's ninety-one, and flies a carp. You can see it from three valleys off. | 九十一了，放的是鯉魚。隔三座山都看得見。
Yun right: You could go home and tell her yourself. | 你大可回家親口告訴她。
Feng: I do, every New Year. Then the string pulls. She says it always pulled her too. | 每年過年都回。然後線又扯了。她說從前也扯她。
Yun: Hm. A woman after my own heart. | 哼。跟我是一路人。
Tao left: Granny! You left a note, not a kite. It took me four years to read. | 婆婆！你留的是字條，不是風箏。我讀了快四年。
Yun: And it worked, didn't it? Here you all are. | 不是很管用嗎？你們不都在這裡？
Dun right: Tomorrow. I'll hold your kite. | 明天。我替你拉風箏。
Feng: You? It's a goose, you know. Well, a swan. Well, I'd only a goose to copy. | 你？那是鵝喔。呃，天鵝。呃，我只照著鵝畫過。
narrator hide: Dun said nothing. He sat up all night with his back to the kite. | 大墩沒說話。他背對著風箏，坐了一整夜。

chapter 6
backdrop 11
narrator: In the morning the wind came back, and the goose went up over Peony. | 早上風又起了，那隻鵝飛上了牡丹鎮的天空。
Feng right: Both hands on the line. Don't let it dip. And don't look at it. It knows. | 雙手握線。別讓它沉下去。也別看它，它會知道。
Dun left: Knows what? | 知道什麼？
Feng: That you don't like it. Geese always know. | 知道你不喜歡它。鵝都知道。
Dun: It's paper. | 它是紙做的。
Feng: So it says. | 它是這麼說的。
narrator dim: Dun stood in the middle of the square, with his eyes shut and his feet planted. | 大墩站在廣場中央，閉著眼，雙腳紮穩。
Tao left: Now, Feng. Sit. The bird's in the pit, and you wait. | 好了，風箏客，坐下。雞進坑了，你等著。
Feng: My hand's empty. I don't know what to do with it. | 我的手空著。不知道該拿它怎麼辦。
Tao: Hold a cup. People do. | 拿個杯子。大家都這樣。
Wen left: A quarter of an hour. Dun has not moved. A sparrow is sitting on him. | 一刻鐘了。大墩紋絲不動。有隻麻雀停在他身上。
narrator dim: The goose pulled east, then west. Dun leaned a little, and held. | 鵝往東拉，又往西拉。大墩身子一斜，穩住了。
Feng: I've never sat this long. Is this what everybody does? It's very odd. | 我從沒坐這麼久。大家都這樣嗎？好怪。
Yun left: It gets better. I only learned it this year myself. | 會越坐越好的。我自己也是今年才學會。
Dun left: Is it still there? | 它還在嗎？
Tao right: Right over your head. | 就在你頭頂上。
Dun: Good. Don't tell me. | 好。別告訴我。

chapter 7
backdrop 11
narrator: After two hours, Tao knocked on the clay. It rang, as clear as a cup. | 一個時辰後，阿桃敲敲泥殼。叮，像敲杯子。
Tao left: Done. Feng, this one's yours. Mind, it's hot. | 熟了。風箏客，這隻是你的。小心燙。
Feng right: How do I hold it? | 要怎麼拿？
Yun left: With both hands, you foolish man. You're not going anywhere. | 用兩隻手，傻子。你又不去哪裡。
narrator dim: Feng cracked the clay. The lotus steam went up past the goose, and he ate with both hands. | 風箏客敲開泥殼，荷香飄過那隻鵝。他雙手捧著吃。
Feng: Oh. Oh, so that's what the waiting is for. | 喔。喔，原來等，是為了這個。
Tao left: Told you. Best lunch of your life. | 說過了吧。這輩子最好的午飯。
Feng: I've walked past this for thirty springs. | 三十個春天，我都從它旁邊走過。
Wen left: Dun has now held a goose for two hours. I am writing it down in ink. | 大墩拉著一隻鵝一個時辰了。在下用墨記下來。
Dun right: Can I let go? | 能放手了嗎？
Feng: Wait. Bring it down gently. Now open your eyes. | 等等。慢慢收下來。好，睜開眼。
narrator dim: The goose came down into Dun's arms, very gently, and lay still. | 那隻鵝輕輕落進大墩懷裡，一動也不動。
Dun: ...It's not so bad. | ……也沒那麼壞。
Feng right: Keep it. A goose you've held for two hours is a friend. | 送你。拉過一個時辰的鵝，就是朋友了。
Dun: I'll keep it looking the other way. | 我收下。讓它朝另一邊。
narrator hide: Feng had a second bird, and a third, and did not look up once. | 風箏客又吃了第二隻、第三隻，一次也沒抬頭。

chapter 8
backdrop 11
narrator: At the fair's end, the biggest clay bird in Peony was carried out for the guest of honour. | 春會尾聲，全鎮最大的泥烤雞抬出來，請貴客敲開。
Feng right: Madam Yun, they're asking for you. The best cook in three provinces. | 雲婆婆，大家請您來。三省第一的廚子。
Yun left: I can't taste it, you know. I'd only be guessing. | 你知道的，我嚐不出味道。只能靠猜。
Feng: You don't crack clay with your tongue. | 敲泥殼又不用舌頭。
backdrop goods 18
narrator hide: Granny knocked once, and listened. She knocked again, and the square held its breath. | 婆婆敲了一下，側耳聽。又敲一下，全場屏住呼吸。
backdrop 11
Yun: It rings. It's done. Whoever baked it listened properly. | 響了，熟了。烤它的人有好好聽。
Tao right: I did! I waited! It was horrible! | 是我！我等了！等得好難受！
Feng right: Now the wish. Whoever cracks the clay wishes for all of Peony. | 現在許願。敲開泥殼的人，替全鎮許願。
Yun: Hm. Then I wish that everybody here eats sitting down, with somebody. | 嗯。那我願這裡每個人都坐著吃飯，身邊有人。
Wen right: Madam, may I add that they form a proper line? | 老夫人，在下可否加一條：好好排隊？
Yun: You may not. It's my wish. | 不可以。這是我的願。
narrator dim: The clay fell away. The smell of lotus and spring went out over the whole square. | 泥殼落下，荷葉和春天的香氣飄滿了整個廣場。
Tao right: Granny, you're sitting down. | 婆婆，你坐下了。
Yun: Of course I am. I've just wished it on everyone. I'm no hypocrite. | 當然。我剛替大家許了願，可不能說一套做一套。
Dun right: Wing? | 雞翅？
Yun: Both. I'm not being careful, so nobody else had better be. | 兩隻都要。我可不拘謹，誰也別拘謹。
narrator hide: Nobody was careful at all. It went on until the lanterns were lit, and after. | 誰也沒拘謹。一直吃到點燈，點了燈還在吃。

chapter 9
backdrop 11
narrator: On the morning they left, Feng's string was pulling west. | 他們動身那天早上，風箏客的線往西拉。
Feng right: West! That's your way. I'll walk with you, as far as it lets me. | 往西！正好同路。我陪你們走，走到線不肯為止。
Tao left: Then you'll have lunch with us. Sitting down. | 那就跟我們一起吃午飯。坐著吃。
Feng: If the wind allows. | 風許的話。
Yun right: It will. My knee says so. | 會許的。我的膝蓋說的。
Dun left: Brought the goose. | 鵝帶上了。
Wen right: Facing backwards, I see. | 臉朝後，在下看見了。
Dun: It likes the view. | 它喜歡看風景。
backdrop 6
narrator: The road went on west, over the hills and towards a river. | 路繼續往西，越過山丘，朝一條河去。
Wen left: Madam, how much further is this vinegar? In days, or in ledgers? | 老夫人，那醋還多遠？論天數，還是論帳本？
Yun right: Oh, a little way. Past the hills, past the river. It's a very good vinegar. | 喔，不遠。過了山，過了河。那醋很好。
Wen: And how far past the river? | 過了河還有多遠？
Yun: You'll know it when you smell it. | 聞到了你就知道。
Wen: Madam, you cannot smell. | 老夫人，您聞不到。
Yun: Then you'll have to tell me. That's why I brought you all. | 那你就得告訴我。所以我才帶你們來。
Feng right: And if you lose each other, fly the goose. Somebody will look up. | 要是走散了，就放那隻鵝。總會有人抬頭。
Tao left: Granny, you're at the back again. | 婆婆，你又走到後面了。
Yun right: I'm following you. Somebody has to. | 我在跟著你。總得有人跟。
Tao: Have you got your coat? | 外套帶了嗎？
narrator hide: She had. She had carried it all the way, and she put it on at the first asking, grumbling. | 帶了。她一路拿著，一開口就穿上了，嘴裡還嘀咕。
