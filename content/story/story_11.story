# Lake: a ghost eats the best of every fish, and Granny is offered a cushion.
story 11

chapter 0
backdrop 8
narrator: The road from the mountains came down to a lake too wide to see across. | 山路下到一片湖邊，湖寬得望不見對岸。
Yun left: Well? Is it salt? | 怎麼樣？是鹹的嗎？
Wen right: It is a lake, madam. Lakes are fresh. It says so in every book. | 老夫人，這是湖。湖水是淡的，每本書都這麼寫。
Yun: Then what is it for? | 那要它做什麼？
Dun right: Fish. | 養魚。
Cat right: I was told there would be fish. I see a great deal of water, and no fish. | 說好有魚的。本掌櫃只看見一大片水，沒看見魚。
narrator dim: In the middle of the lake stood a village on stilts, with its feet in the water. | 湖心有座村子，架在木樁上，雙腳泡在水裡。
Tao left: Look, smoke! Someone's cooking out there. It smells like... scallions! | 看，有煙！那邊有人在做飯。聞起來像……蔥！
Wen: The road goes all the way round. The ferry goes straight across, at a price. | 大路得繞湖一整圈。渡船直接過去，但要錢。
Jin left: I shall pay. No. I shall ask the price first, like a person. | 我來付。不對。我先問價錢，像個普通人那樣。
Ling right: Lake ferry! Four coppers each, and the cat swims. | 湖心渡！一人四文，貓自己游。
Cat: I am the landlord. Landlords do not swim. | 本掌櫃是房東。房東不游泳。
Ling: Four coppers for the landlord, then. Mind the old lady, lads, she'll want a hand. | 那房東也四文。小夥子們，扶著點老人家。
Yun left: A hand? I have crossed more water than you have boiled. | 扶？我渡過的水，比你燒過的還多。
Ling: Course you have, Grandma. Sit on the cushion there, out of the wind. | 那是當然，老奶奶。坐墊子上，那兒沒風。
narrator dim: Nobody had ever given Granny a cushion. She sat on one corner of it, like a hawk on a fence. | 從沒人給婆婆遞過墊子。她只坐一角，像籬笆上的鷹。
Tao left: Have you a kitchen out there? Do you need a cook? We can work our fare. | 你們那兒有廚房嗎？要廚子嗎？我們可以幹活抵船錢。
Ling: I'm Ling. I've a boat kitchen and two hands, and I could use four more. | 我叫菱姑。我有一條廚船、一雙手，再來四隻正好。
Dun: Six. | 六隻。
Jin: Eight. I wash up. I have references. | 八隻。我洗碗，有人能作保。
narrator hide: Granny said nothing all the way across. It was the loudest thing on the lake. | 一路上婆婆一句話也沒說。那是整片湖上最響的聲音。

chapter 1
backdrop 2
narrator: Ling's kitchen was a long boat, tied to the stilts with more knots than rope. | 菱姑的廚房是條長船，拴在木樁上，結比繩還多。
Ling right: Scallion wraps first. Dough stick, a whole scallion, pancake round. Then press. | 先做蔥包檜。油條、整根蔥，用薄餅一捲。然後壓。
Tao left: For how long? | 壓多久？
Ling: Till it squeaks. Not a creak, mind. A squeak, like a new shoe. | 壓到吱吱叫。不是嘎嘎響，是吱吱叫，像新鞋。
Tao: It's creaking. Now it's squeaking! No, that was Wen. | 它在嘎嘎響。現在吱吱叫了！不對，那是文硯。
Wen right: I sat on the scallions. I beg everyone's pardon. | 在下坐到蔥了。請各位見諒。
Dun right: My go. | 換我。
narrator dim: Dun pressed once, gently. The wrap came out slightly wider than the griddle. | 大墩輕輕一壓。那張餅比鐵板還寬了一點。
Ling: That's a tablecloth, love. Still, somebody'll buy a tablecloth. | 大個子，這是桌布了。不過桌布也有人買。
Jin left: Call it the Emperor's Wrap, and triple the price. I used to do that. | 叫它「御用大捲」，價錢翻三倍。我以前就這麼幹。
Tao left: We are not doing that. | 我們不這麼幹。
Yun left aside: That one's done. And that. The third wants one more breath. | 這個好了。那個也是。第三個再等一口氣。
Ling: How can she tell? She's facing the other way. | 她怎麼知道？她臉朝著另一邊。
Tao: She listens. She can hear a pancake change its mind. | 她用聽的。煎餅改變心意，她都聽得見。
Ling: Come and sit nearer the stove, Grandma. It's warmer for old bones. | 老奶奶，坐近灶邊吧。老骨頭怕冷。
Yun: My bones are hotter than your griddle, and better seasoned. | 我這把骨頭比你的鐵板還燙，油也養得更透。
Wen: Madam Ling, perhaps I might explain who this lady... | 菱姑，容在下說明一下，這位老夫人是……
Yun: You might not. | 不必。
narrator hide: They sold forty wraps by noon, and one tablecloth, to a family of six. | 中午前賣了四十個，還有一條桌布，賣給一家六口。

chapter 2
backdrop 2
narrator: At the stern stood a board, with a cleaver on a wooden arm and a wheel in the water. | 船尾有塊砧板，刀裝在木臂上，水裡還有個輪子。
Ling right: My Pan built that. The lake turns the wheel, and the wheel cuts the fish. | 我家老潘做的。湖水推輪子，輪子切魚。
Wen left: Remarkable! A cleaver driven by the current. Does it ever stop? | 了不起！用水流帶動的菜刀。它會停嗎？
Ling: Take the cut fish away and it has a little rest. Then off it goes again. | 切好的魚一拿走，它歇一會兒，又自己切起來。
Dun right: Fingers? | 手指呢？
Ling: Keep them clear. It can't tell a perch from a person. | 離遠點。它分不出鱸魚和人。
Tao left: Where's Pan now? I'd like to shake his hand. Both of them. | 老潘人呢？我想跟他握手。兩隻都握。
Ling right: Gone upriver to sell perch. He'll be back for the tea fair. He always is. | 上游賣鱸魚去了。茶會那天回來，每年都是。
narrator dim: Chunk. The board cut a perch into three, as tidy as a ledger. | 咚。砧板把一條鱸魚切成三段，整齊得像帳本。
Wen: It is the most beautiful thing I have ever seen. May I draw it? | 這是在下見過最美的東西。可以畫下來嗎？
Jin left: How much for it? I could put one in every... No. Sorry. Habit. | 這賣多少？我每家店都裝一個……不。抱歉，習慣了。
Ling: The fish is fried, then braised in soy and ginger until the sauce clings. | 魚先煎，再用醬油和薑燒，燒到醬汁裹住魚身。
Tao: And the cheek? | 魚頰呢？
Ling: Goes to the guest of honour, or whoever's quickest. That's the rule on the lake. | 留給貴客，或是筷子最快的人。湖上的規矩。
Cat right: Noted. | 本掌櫃記下了。
Yun left: You braise it too long. The ginger's given up and gone to bed. | 你燒太久了。薑都認輸，回去睡了。
Ling right: Have you braised many perch, Grandma? | 老奶奶，您燒過很多鱸魚嗎？
Yun: One or two. | 一兩條。
narrator hide: Tao, who had scaled most of them, thought it nearer eleven thousand. | 那些魚大半是阿桃刮的鱗，她估計有一萬一千條。

chapter 3
backdrop 2
narrator: In the morning, the perch kept for breakfast had lost both its cheeks. | 早上，留著當早飯的鱸魚，兩邊魚頰都不見了。
Ling right: Again! Third morning running. The Lake Ghost is back. | 又來了！連著三個早上。湖鬼回來了。
Wen left: I beg your pardon. The what? | 恕在下冒昧。是什麼？
Ling: It comes up through the boards at night, and eats the best bit. It's not been for years. | 夜裡從船板下爬上來，專吃最好的那塊。多年沒來了。
Wen: I do not believe in ghosts. I have never believed in them. Which boards? | 在下不信鬼。從來不信。哪幾塊船板？
Dun right: Ghosts, fine. | 鬼，沒事。
Tao left: Only ghosts? What about geese? | 鬼沒事？那鵝呢？
Dun: Geese are real. | 鵝是真的。
Ling right: The whole village has lost cheeks this week. The priest, the headman, my own mother. | 這週全村都丟了魚頰。廟祝、村長，還有我娘。
Tao: Whoever it is has good taste. That's the best bit. | 不管是誰，嘴很刁。那是最好的一塊。
Yun left: Look at the cut. Clean on both sides, and the bones left in a little pile. | 看這切口。兩邊都乾淨，骨頭還堆成一小堆。
Yun: Tidy ghost. | 好整齊的鬼。
Jin right: I shall offer a reward! No, wait. Would a reward be vulgar? | 我來懸賞！不，等等。懸賞會不會太俗氣？
Wen left: A little. Put it in a small bag. | 有一點。用小袋子裝就好。
Cat right: I shan't want breakfast today. It is the lake air. | 本掌櫃今天不吃早飯。湖上風大。
Tao left: You? Not want breakfast? | 你？不吃早飯？
Cat: I am watching my figure. | 本掌櫃在保持身段。
narrator dim: Nobody thought anything of it, except Granny, who thought a great deal. | 誰也沒多想，只有婆婆想了很多。
Ling: Pan says it's a story to frighten children. But Pan's not here, is he? | 老潘說那是嚇小孩的故事。可老潘不在，對吧？
Tao: We'll sit up tonight and catch it. Dun, Wen and me. | 今晚我們守夜抓它。大墩、文硯，還有我。
Wen: I should be delighted. I shall just write my will, in case. | 在下十分樂意。只是先寫份遺囑，以防萬一。
Tao: And we'll bring lunch. Ghosts are easier on a full stomach. | 還要帶午飯。吃飽了，鬼比較好對付。
narrator hide: Granny went to see how the cat was sleeping. It was sleeping very hard. | 婆婆去看貓睡得怎樣。牠睡得非常用力。

chapter 4
backdrop 6
narrator: The ghost did not come. Tao ate both lunches, and Wen slept standing up. | 鬼沒來。阿桃吃掉兩份午飯，文硯站著睡著了。
Ling right: Up the hill, all of you. The first tea's out, and it won't wait for a ghost. | 都上山去。頭春茶發芽了，它可不等鬼。
Tao left: Tea, in a dish? With shrimp? | 茶葉入菜？配蝦？
Ling: Lake shrimp and the first leaves. A cook took the tea for scallions once, and kept quiet. | 湖蝦配新茶。從前有廚子錯把茶當蔥花，沒敢聲張。
Wen left: My mother stews her tea for an hour. She would have a great deal to say about this. | 家母泡茶要泡一個時辰。她對這道菜一定很有話說。
Ling: Only the bud and one leaf. Pinch, don't pull. | 只要一芽一葉。用掐的，別用扯的。
narrator dim: Dun had pulled. He stood holding most of a bush, like a bridegroom with flowers. | 大墩用扯的。他抱著大半棵茶樹，像捧著花的新郎。
Dun right: Sorry, bush. | 對不起，茶樹。
Jin right: How much is a basket of these, in the city? | 這一籃在城裡值多少？
Ling: More than my boat. We don't sell the first picking. We eat it. | 比我的船還貴。頭一批不賣，自己吃。
Jin: You eat... the dearest thing you have? On purpose? | 你們吃掉……自己最貴的東西？故意的？
Tao: That's what the best things are for. | 最好的東西，本來就是拿來吃的。
backdrop 2
narrator: In the kitchen the shrimp went into a hot wok, and the tea went in after them like a sigh. | 廚房裡，蝦下了熱鍋，茶葉隨後落下，像一聲嘆息。
Tao left: Smell that! Granny, come and smell... | 聞聞看！婆婆，快來聞……
Yun right: I can't smell it, child. But the steam's gone green at the edges. That's right. | 我聞不到，孩子。可蒸氣的邊上泛青了。這就對了。
Ling left: Green at the edges? Pan says that. I never knew what he meant. | 邊上泛青？老潘也這麼說。我一直不懂他的意思。
Yun: Then he's a better cook than he lets you think. | 那他的手藝，比他讓你以為的好。
Ling: Pan? He can't boil an egg. He says so himself. | 老潘？他連蛋都不會煮。他自己說的。
Yun: Men say a great many things to be let off the washing-up. | 男人為了不洗碗，什麼話都說得出口。
Jin right: It is true. I said it for forty years. | 是真的。這話我說了四十年。
narrator hide: The plate kept for the guest of honour was empty by the morning. | 留給貴客的那一盤，到早上空了。

chapter 5
backdrop 3
narrator: The next night they sat up in the dark, with a perch left out on the board as bait. | 隔夜，他們摸黑守著，砧板上留了一條鱸魚當餌。
Wen left: I am not afraid. I am merely awake in a very alert manner. | 在下不怕。只是醒得非常警覺。
Tao right: Shh. Pass the dumplings. | 噓。把餃子遞過來。
Wen: We have had supper, second supper, and a thing you called a bridge between suppers. | 晚飯、宵夜都吃了，還有你說的「中間那頓」。
Tao: Ghost-watching's hungry work. | 抓鬼很耗體力的。
Dun left: Listen. | 聽。
narrator dim: Something went drip, drip, along the deck. The wheel creaked. The cleaver rose. | 甲板上有東西滴答滴答走過。輪子一響，刀舉了起來。
Wen left: It is the ghost. It is coming up out of the lake. I should like to go home. | 是鬼。它從湖裡爬上來了。在下想回家。
Tao: Dun, now! | 大墩，上！
narrator dim: Dun rose like a wall, and grabbed. There was a splash, and a great deal of gold silk. | 大墩像一堵牆站起來一撲。撲通一聲，一大片金綢子。
Jin right: It is me! Help! I came to see the ghost! I brought it a present! | 是我！救命！我來看鬼的！還給它帶了禮物！
Dun left: Sorry. | 抱歉。
Tao right: Jin, what present? | 金老闆，什麼禮物？
Jin right: A little bag of silver. I thought it might be poor. | 一小袋銀子。我想它可能很窮。
Wen left: A ghost? Poor? It eats the best cut of fish on the lake! | 鬼？窮？它吃的是全湖最好的那塊魚！
Jin: I know. Like a rich man. I was afraid it had nobody. | 我知道。跟有錢人一樣。我怕它沒人陪。
narrator dim: They fished him out. When they looked round, the perch on the board had no cheeks. | 他們把他撈了上來。回頭一看，砧板上的魚沒了魚頰。
Wen: While we were all looking the other way. It is diabolical. It is a professional. | 趁我們都轉過頭的時候。太狡猾了。這是行家。
Tao right: Look. Little wet footprints, going that way. Four to a set. | 看。小小的濕腳印，往那邊去了。四個一組。
Wen: Four feet. A ghost with four feet. Oh, that is far worse. | 四隻腳。四隻腳的鬼。噢，這更可怕了。
Dun left: ...Goose? | ……鵝？
Tao: Geese have two, Dun. | 鵝只有兩隻腳，大墩。
narrator hide: Dun was comforted, though not very much. | 大墩放心了一些，但不多。

chapter 6
backdrop 1
narrator: Jin, given dry clothes and hot soup, was feeling talkative. | 金老闆換上乾衣裳，喝了熱湯，話就多了起來。
Jin right: Of course, in my restaurants we had a picture of Madam Yun in every kitchen. | 當然，我每家酒樓的廚房，都掛著雲老夫人的畫像。
Ling left: Madam who? | 哪位老夫人？
Jin: Yun. The best cook in three provinces. On the cushion, there. | 雲婆婆啊。三省第一的廚子。就坐在那個墊子上。
narrator dim: Ling turned round very slowly, and looked at the cushion. | 菱姑慢慢轉過身，看著那個墊子。
Ling: Yun of the Hearth? From the song? "She looked at the pot, and the pot behaved"? | 老灶房的雲婆婆？歌裡唱「她看鍋一眼，鍋就乖了」？
Yun right: There's no such song. | 沒有這種歌。
Tao left: There is. They sing it in Willow. There's a verse about Jin. | 有的。柳下居的人都在唱，還有一段唱金老闆。
Ling left: And I gave you a cushion. And told you about ginger. Oh, let the lake swallow me. | 我還給您遞墊子，跟您講薑。天哪，讓湖把我吞了吧。
Yun: It was a good cushion. | 那墊子不錯。
Ling: Madam, would you taste my braise? Just once. Just tell me what's wrong with it. | 老夫人，能嚐一口我燒的魚嗎？告訴我哪裡不對就好。
narrator dim: Tao saw Granny's hands go behind her back, where they liked to hide. | 阿桃看見婆婆的手背到了身後，那是它們愛躲的地方。
Yun: I don't taste. I've retired. | 我不嚐了。我退休了。
Ling: But you said the ginger had gone to bed! | 可您說薑都回去睡了！
Yun: That was looking, not tasting. Anyone can look. | 那是看出來的，不是嚐出來的。誰都會看。
Tao left: Granny can tell from the sound, and the steam, and the way that people chew. | 婆婆聽聲音、看蒸氣、看客人怎麼嚼，就知道了。
Ling left: The way people chew? | 看客人怎麼嚼？
Yun: That man by the door is chewing on one side. Your soy's too sharp. | 門邊那人只用一邊嚼。你的醬油太衝了。
Ling: He always chews like that. He has a bad tooth. | 他一直那樣嚼。他有顆蛀牙。
Yun: Then he's a very polite man, and your soy's still too sharp. | 那他很有禮貌，你的醬油還是太衝。
narrator hide: Ling changed her soy that afternoon. The man by the door chewed on both sides. | 那天下午菱姑換了醬油。門邊那人兩邊都嚼了。

chapter 7
backdrop 3
narrator: That night Granny set the trap herself: a perch, a chair, and Granny in the chair. | 那晚婆婆親自設陷阱：一條魚、一把椅子、她自己。
Tao left: Shouldn't we hide? | 我們不用躲起來嗎？
Yun right: No need. Whoever it is won't be frightened of a cook in a chair. | 不必。不管是誰，都不會怕一個坐在椅子上的廚子。
Wen left: Madam, may I ask what you are knitting? | 老夫人，請問您在織什麼？
Yun: A small jacket. No sleeves, for someone with no hands. | 一件小背心。沒有袖子，給沒有手的人穿。
narrator dim: Near midnight, a floorboard creaked, and a shadow crossed the moonlight. | 近子時，一塊地板嘎吱一響，一道影子掠過月光。
Yun left: Good evening, landlord. | 晚上好，房東大人。
Cat right: ...Good evening. I was merely inspecting the premises. | ……晚上好。本掌櫃只是在巡視產業。
Yun: With your whiskers in the sauce. | 鬍鬚都沾著醬汁了。
Tao left: The Cat? The Cat's the Lake Ghost? | 貓掌櫃？貓掌櫃就是湖鬼？
Cat: I am nothing of the kind. I am the guest of honour. It is in the rules. | 本掌櫃才不是鬼。本掌櫃是貴客。規矩上寫著的。
Wen left: He has a point. The cheek goes to the guest of honour, or whoever is quickest. | 他說得有理。魚頰歸貴客，或是筷子最快的人。
Cat: I am both. | 本掌櫃兩樣都是。
Tao left: And the priest's fish? And the headman's? And Ling's mother's? | 那廟祝的魚呢？村長的呢？菱姑她娘的呢？
Cat: I am a guest of honour wherever I go. It is a great burden. | 本掌櫃走到哪裡都是貴客。這是沉重的負擔。
Yun left: Come here. Arms up. | 過來。舉手。
narrator dim: She put the little jacket on him. It said GHOST on the back, very neatly. | 她給牠穿上背心。背上繡著「鬼」字，針腳很整齊。
Cat: This is an outrage. It is rather warm. | 豈有此理。倒是挺暖和的。
narrator hide: All that week the Lake Ghost was seen about the village, ashamed, and very snug. | 那一週，全村都見到了湖鬼，一臉羞愧，渾身暖和。

chapter 8
backdrop 8
narrator: On tea fair day, boats came from every shore until you could walk across the lake. | 茶會那天，四岸的船都來了，多到能踩著船過湖。
Ling right: Two hundred boats! Tao, wraps! Wen, the shrimp! Dun, anything heavy! | 兩百條船！阿桃做餅！文硯炒蝦！大墩，重的歸你！
Tao left: And Jin? | 金老闆呢？
Jin left: Washing up! I have never been so happy. There are four hundred bowls! | 洗碗！我從沒這麼快樂過。有四百只碗！
backdrop 2
narrator: The board cut by itself, chunk, chunk, and the perch came off faster than anyone could fry. | 砧板自己切著，咚、咚，魚切得比誰煎得都快。
Tao left: It won't wait for us! It's cutting the next one already! | 它不等我們！又在切下一條了！
Wen right: Then we must not take them so fast. If nobody takes the fish, it does not cut. | 那就別拿那麼快。沒人拿走魚，它就不切。
Tao: Wen, you're a genius. | 文硯，你真是天才。
Wen: I have always said so. The examiners never agreed. | 在下一向這麼說。可考官從沒同意過。
Dun right: Man at the door. Wet. | 門口有個人。濕的。
narrator dim: A long thin man came in with a basket of perch, and began to fry without a word. | 一個瘦高個提著一簍鱸魚進來，一聲不響就煎起魚來。
Ling right: That's Pan. He never says hello. He says it with fish. | 那是老潘。他從不打招呼，都用魚來打。
narrator dim: Pan fried. Ling braised. They never spoke, and they never once bumped into each other. | 老潘煎，菱姑燒。兩人一句不說，卻一次也沒撞上。
Yun left: Watch him. He takes your pot off the fire a breath early, while you're turning round. | 看著他。你一轉身，他就早一口氣把你的鍋端下火。
Ling: He never! ...That's why it's better when he's home. The old fox. | 他才沒有！……難怪他在家時魚比較好。這隻老狐狸。
Ling: Thirty years, and he let me think it was me. | 三十年了，他讓我以為是我自己燒得好。
Yun: It was you. A braise like that takes two: one to cook it, and one to fuss. | 是你沒錯。這種魚要兩個人燒：一個燒，一個瞎操心。
backdrop 1
narrator: At the end of the day there was one perch left, and the whole village round it. | 一天下來，只剩一條鱸魚，全村人圍著它。
Ling right: The cheek goes to the guest of honour. Madam Yun, it's yours. | 魚頰歸貴客。雲老夫人，這是您的。
Yun left: I shan't taste it. Give it to someone who can. | 我嚐不出來。給嚐得出的人吧。
narrator dim: There was a streak of orange, and the cheek was gone. Then it was in Granny's bowl. | 一道橘影閃過，魚頰不見了。然後出現在婆婆碗裡。
Cat right: The quickest may give it to whom he likes. That is also in the rules. | 最快的愛給誰就給誰。規矩上也寫著。
Yun: I told you, I can't taste it. | 我說了，我嚐不出來。
Cat: You knitted me a jacket. Eat your fish. | 你給我織了背心。吃你的魚。
Tao right: How is it, Granny? | 婆婆，怎麼樣？
Yun: Soft. Warm. Given away by a thief. The best bit of the fish. | 軟的。熱的。小偷送的。整條魚最好的一塊。

chapter 9
backdrop 8
narrator: In the morning, Ling and Pan rowed them over to the eastern shore. | 早上，菱姑和老潘划船送他們到東岸。
Ling right: Pan's brought you perch for the road. He says goodbye. | 老潘給你們帶了路上吃的鱸魚。他說再見。
Tao left: He hasn't said a word. | 他一個字也沒說。
Ling: That's how he says it. Three fish is a very warm goodbye. | 他就是這樣說的。三條魚，是很熱情的再見。
Wen left: I have drawn your board on four pages, madam. There are only eleven left in the ledger. | 您的砧板，在下畫了四頁。帳本只剩十一頁了。
Yun left: Write smaller. | 字寫小一點。
Ling: Madam Yun, where are you going next? | 雲老夫人，您下一站去哪？
Yun: To the sea, for salt. Your lake's no use at all. | 去海邊買鹽。你這湖一點用也沒有。
Ling: It's fresh, madam. | 老夫人，它是淡水。
Yun: That's what I said. | 我就是這麼說的。
Ling: The road east goes by Lotus. Everything grows in the water there, and there's a girl who... | 往東經過荷香。那裡樣樣長在水裡，還有個小姑娘……
Tao left: A girl who what? | 小姑娘怎樣？
Ling: You'll see. Take plenty of patience, and something for your ears. | 你們就知道了。多帶點耐心，再帶兩團棉花塞耳朵。
narrator dim: The boat bumped the shore. The ox was waiting there, having walked round, looking pleased. | 船靠了岸。牛繞湖走來，正在岸邊等著，一臉得意。
Cat right: I have eaten very well. I shall allow the ox to carry me. | 本掌櫃吃得很好。准許牛馱我。
Dun left: Goodbye, board. | 再見，砧板。
Ling right: Dun, wait. This is for you. | 大墩，等等。這是給你的。
narrator dim: It was a scallion wrap the size of a tablecloth, pressed until it squeaked. | 是一張桌布大的蔥包檜，壓得吱吱叫。
Dun: Lunch. | 午飯。
Tao right: Dun! That's my word. | 大墩！那是我的台詞。
narrator hide: Behind them, across the water, a board went chunk, all by itself. | 身後，隔著湖水，一塊砧板自己咚地響了一聲。
