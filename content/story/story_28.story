# Plum: a garden of winter plums by the capital road, kept by a man who failed thirty times.
person 67 Kui | Kui | 魁老

story 28

chapter 0
backdrop goods 28
narrator hide: At the end of the frozen river stood a garden of black plum trees, deep in snow. | 冰河盡頭有一座梅園，黑色的梅樹埋在深雪裡。
narrator: Every branch was knotted with buds, and not one had opened. | 每根枝上都結滿花苞，一朵也還沒開。
Tao left: Granny, look! There's smoke from the little house. And it smells of steamed rolls! | 婆婆，看！小屋在冒煙。還有蒸腸粉的味道！
Yun right: This is Plum. The last stop before the capital. Every candidate eats here. | 這是梅花塢，進京前最後一站。考生都在這吃飯。
Wen left: Madam, how do you know? Were you ever a candidate? | 老夫人怎麼知道？您考過嗎？
Yun: No. I was a cook, which is harder. | 沒有。我是廚子，比考生難當。
narrator dim: An old man in a scholar's cap came out with a broom, and swept snow off a bench. | 一位戴儒巾的老人拿著掃帚出來，掃掉長凳上的雪。
Kui right: Sit, sit! You've come down the river. Which of you is sitting the examination? | 坐，坐！你們是從河上來的。哪位要去應試？
Wen left: I am, sir. Wen, of Canal. For the fifth time. | 晚生文硯，運河坊人。第五次了。
Kui: The fifth! Splendid. You're only starting. | 第五次！好極了。你才剛起步。
Wen: Starting, sir? | 起步，老丈？
Kui: I'm Kui. I sat it thirty times. Each of these trees is one of my failures. | 老夫姓魁，考了三十回。每一棵樹都是一次落榜。
narrator dim: Wen looked along the garden. There were thirty trees, and one very small one. | 文硯望過園子。一共三十棵，還有一棵很小的。
Tao left: What's the little one? | 那棵小的是什麼？
Kui: That's for a friend of mine. He only failed once, and gave up. Shame. | 是給一位朋友的。他只落榜一回就放棄了，可惜。
narrator hide: Tao counted again. Thirty trees. Somebody had planted every one with love. | 阿桃又數了一遍，三十棵。每一棵都種得很用心。

chapter 1
backdrop 3
narrator: Kui's house was one room, a stove and a great many bowls. | 魁老的屋子就一間房、一口灶，和好多好多碗。
Kui right: My father named me Kui. "First place." He meant well. | 家父給我取名魁，「奪魁」的魁。他是好意。
Wen left: And you came last thirty times? | 結果考了三十回最後？
Kui: Not last! Never last. I was always nearly in the middle. | 不是最後！從來不是。每回都差一點到中間。
Tao right: Why did you stop? | 後來為什麼不考了？
Kui: At seventy I noticed that I liked the road more than the hall. | 七十歲那年，我發現自己喜歡路上，多過喜歡考場。
Kui: So I planted a garden on it, and now I feed the young ones on their way in. | 所以我在路邊種了園子，餵那些進京的年輕人。
Dun left: Good job. | 好差事。
Kui: The best. No examiners. Only plums, and hungry boys who think they'll fail. | 最好的差事。沒考官，只有梅花和怕落榜的餓孩子。
Wen: Do they? Fail? | 他們……會落榜嗎？
Kui: Some. All of them eat, though. Nobody fails lunch. | 有的會。不過飯都吃了。午飯是沒人考不過的。
Tao right: That's what I always say! | 我也老這麼說！
Yun right: She says it about everything. Even funerals. | 她什麼事都這麼說，連喪事也是。
Kui: She's right about funerals too. | 喪事她也說得對。
narrator dim: Kui showed Tao the kitchen. It was very small, and very clean, and very cold. | 魁老領阿桃看廚房。又小、又乾淨、又冷。
narrator hide: Tao lit the stove before anyone asked. It seemed to be what the kitchen wanted. | 沒人開口，阿桃就先生了火。廚房好像就在等這個。

chapter 2
backdrop 2
narrator: Kui's plates were an examination of their own: seven dishes, three to a plate. | 魁老的拼盤自成一場考試：七樣菜，一盤三樣。
Kui right: Seven dishes, three on each plate. Only ten of the threes are right. | 七樣菜，一盤放三樣。三樣的配法只有十種是對的。
Tao left: Which ten? | 哪十種？
Kui: Ah. That is the question. | 啊，問得好。
Tao: Pickles, duck, greens? | 醬菜、鴨、青菜？
Kui: Wrong. The pickles quarrel with the duck. | 錯。醬菜跟鴨子合不來。
Tao: Duck, greens, tofu? Tofu, pickles, egg? Egg, egg, egg? | 鴨、青菜、豆腐？豆腐、醬菜、蛋？蛋、蛋、蛋？
Kui: Three different ones. That is the first rule of the paper. | 三樣要不同。這是考卷第一條。
Wen right: Tao, allow me. There is a pattern. The salty never sits next to the... | 阿桃，讓在下來。這有規律。鹹的從不挨著……
narrator dim: Wen named all ten in a row, without stopping, and then blushed. | 文硯一口氣把十種全說出來，說完臉紅了。
Kui: All ten! I took nine years to learn them. | 十種全對！老夫學了九年。
Wen: It is only a pattern, sir. I am good at patterns. It is the hall I am bad at. | 只是規律，老丈。規律在下很行，不行的是考場。
Tao left: Then pretend the hall is a plate. Three questions, and the right ones go together. | 那就把考場當成拼盤。三道題，對的放一塊。
Wen: Tao, that is... not entirely stupid. | 阿桃，這……倒也不全是傻話。
Tao: Thank you! Now tell me the ten again, slowly. There are guests coming. | 謝謝！那十種再慢慢說一遍，客人要來了。
narrator hide: That day every plate was right, and Wen said the ten over forty times, and sounded sure. | 那天盤盤都對。文硯把十種念了四十遍，很有把握。

chapter 3
backdrop goods 28
narrator: In the afternoon Kui served plum jelly in little cups, cold, with a blossom painted on each. | 下午魁老端出冰涼的梅花凍，每杯都畫著一朵梅。
Yun right: When do they open? The real ones. | 真的梅花什麼時候開？
Kui right: On the coldest night of the year. They're waiting for it. So am I. | 一年最冷的那夜。它們在等，我也在等。
Yun: I shan't smell them. I'd like to know, anyway. | 我是聞不到了。不過還是想知道。
Tao left: Granny, I'll tell you what they smell like. Every bit. | 婆婆，我會告訴你是什麼味道，一點都不漏。
Yun: You'll say "lunch". | 你會說「午飯」。
Tao: I won't! ...Not only lunch. | 才不會！……不會只說午飯。
narrator dim: Granny turned her cup in her hands. The jelly shivered, and the painted plum shivered too. | 婆婆轉著杯子。梅花凍晃了晃，杯上的梅也晃了。
Yun: Kui, may I tell you a secret? I have never been afraid of anything. | 老魁，跟你說個秘密。我從來什麼都不怕。
Kui: I can believe it. You told me my soup was thin, the moment you sat down. | 我信。你一坐下就說我的湯太稀。
Yun: It is. I'm afraid now, a little. Of the day I can't feel the cold either. | 是很稀。可我現在有點怕，怕哪天連冷都感覺不到。
Tao right: Then I'll tell you about the cold too. | 那我也告訴你冷是什麼樣子。
Yun: You're a nuisance, child. | 你真煩人，孩子。
Tao: I know. You taught me. | 我知道，你教的。
narrator dim: Granny ate her jelly. She said it was very cold, and very pink, and rather good. | 婆婆吃了梅花凍，說它很冰、很粉，還不錯。
narrator hide: Then she went to her room early, and took her fat bag with her. | 然後她早早回房，把鼓鼓的包袱也帶了進去。

chapter 4
backdrop 3
narrator: That evening Kui told them about the examination hall. | 那晚，魁老跟他們講考場的事。
Kui right: Three days in a cell of brick, with a board for a desk. It is colder than this garden. | 在磚砌號舍關三天，一塊木板當桌，比這園子還冷。
Wen left: I remember. I have sat in four of them. | 在下記得，坐過四間。
Kui: My seventeenth time, my ink froze. I wrote the first half of my essay in breath. | 第十七回，我的墨凍住了。前半篇是用哈氣寫的。
Tao right: Wen! Have you got a coat yet? | 文硯！你有外套了沒？
Wen: I have the treatise. And I had a dog for a week. | 在下有《禦寒論》，還有過一星期的狗。
Kui: A dog won't get past the gate. I tried that on my twenty-second. | 狗進不了考場大門。我第二十二回試過。
Dun left: Mine. Take mine. | 拿我的。
Wen right: Dun, your coat would go round me three times. I would look like a tent. | 大墩，你的外套在下能繞三圈，會像頂帳篷。
Dun: Warm tent. | 暖帳篷。
Wen: They would search it for forty men. | 他們會在裡頭搜出四十個人。
Tao left: Then we'll buy one! There's the capital. There are tailors in the capital! | 那就買一件！京城就在前面，京城有裁縫！
Wen: Tao, we have eleven coins. I have done the sum. A coat is forty. | 阿桃，我們只剩十一文。算過了，外套要四十文。
narrator dim: Through the wall came a small sound, over and over: the sound of a needle being pulled. | 牆那頭傳來細細的聲音，一次又一次：是拉線聲。
Dun left: ...I'll guard the door. | ……我去守門。
narrator hide: He sat outside Granny's room all night, and would not say why. | 他在婆婆門外坐了一整夜，怎麼問也不說為什麼。

chapter 5
backdrop 2
narrator: Before dawn the first of the night's candidates came down the river, frozen and frightened. | 天沒亮，頭一批考生從河上下來，又凍又怕。
Kui right: Rolls! Steam them all at once. Every plate, one go. They can't wait. | 腸粉！一籠全蒸。每盤一次到位，他們等不得。
Tao left: Then sauce, and the toppings. Shrimp for the ones who want it, greens for the rest. | 再淋醬、撒料。要蝦的給蝦，其他的給青菜。
Kui: You've done this before. | 你做過。
Tao: Only everywhere. | 每個地方都做過。
narrator dim: The steamer puffed, and twelve plates of rolls came out at once, white and shining. | 蒸籠一噴氣，十二盤腸粉一起出籠，雪白發亮。
narrator dim: The candidates ate with their hats still on, and their hands stopped shaking. | 考生戴著帽子就吃起來，手不抖了。
Wen right: Tao, I was exactly like that once. Four times, in fact. | 阿桃，在下也曾那個樣子。其實是四次。
Tao: And did anybody feed you? | 有人餵你嗎？
Wen: No. I ate a cold bun behind a wall and was sick on my left shoe. | 沒有。在下躲在牆後吃冷包子，吐在左腳鞋上。
Kui: Then this time you'll be fed. I insist. It's the rule of the garden. | 那這回你要吃飽。老夫堅持，這是園規。
Wen: Sir, what if I fail again? | 老丈，要是在下又落榜呢？
Kui: Then come back, and I'll give you a tree. | 那就回來，我送你一棵樹。
Wen: And if I pass? | 那要是考上了呢？
Tao left: Then I'll give you lunch. | 那我請你吃午飯。
narrator hide: Wen laughed for the first time since Snow, and ate two plates of rolls. | 文硯從踏雪廬以來頭一回笑出聲，還吃了兩盤腸粉。

chapter 6
backdrop goods 28
narrator: For two nights it grew colder, and the buds stayed shut. | 一連兩夜越來越冷，花苞還是不開。
Tao left: Kui, is it the coldest night yet? | 魁老，今晚是最冷的嗎？
Kui right: Not yet. You'll know. The whole garden holds its breath. | 還沒。到時候你會知道，整座園子都會屏住氣。
Wen left: Like an examination hall at the moment the papers are turned over. | 就像考場裡翻開考卷那一刻。
Kui: Exactly like. But with a better smell. | 一模一樣。只是香多了。
narrator dim: Granny did not come out for the jelly. She came out only for meals, yawning. | 婆婆沒出來吃梅花凍，只在飯時出來，打著呵欠。
Tao right: Granny, are you ill? You're up all night. I hear you. | 婆婆，你病了嗎？你整夜不睡，我聽見了。
Yun right: I'm old. Old people are up all night. It's in the rules. | 我老了。老人整夜不睡，規矩就是這樣。
Tao: Whose rules? | 誰的規矩？
Yun: Mine. Go and mind the steamer. | 我的。去顧你的蒸籠。
Dun left: She's fine. | 她沒事。
Tao right: Dun, you know something. | 大墩，你知道些什麼。
Dun: I know lots. | 我知道很多。
Tao: Tell me one! | 說一件！
Dun: Geese bite. | 鵝會咬人。
narrator hide: Tao gave up. It was like trying to get a secret out of a wall. | 阿桃放棄了。這就像要一堵牆吐出秘密。

chapter 7
backdrop goods 28
narrator: On the third night the cold came down like a lid, and the whole garden held its breath. | 第三夜，冷像鍋蓋一樣壓下來，整座園子屏住了氣。
Kui right: This is it. Wake everybody. | 就是今晚。把大家叫醒。
narrator dim: They stood in the snow in their coats, and Wen in two blankets, and waited. | 他們穿著外套站在雪裡，文硯裹著兩條毯子，等著。
narrator dim: At first light, on the oldest tree, one bud opened. Then ten. Then the garden. | 天剛亮，最老的樹開了一朵，接著十朵，然後滿園。
Tao left: Oh! Oh, Granny! | 啊！婆婆，你看！
Yun right: Tell me. You promised. | 告訴我。你答應過的。
Tao: It smells cold. Like the air before snow. And sweet, but only a little, as if it's shy. | 聞起來很冷，像下雪前的風。有點甜，像在害羞。
Yun: Go on. | 說下去。
Tao: And it smells like you, when you've been out to the market in winter, and come in. | 還像你冬天從市集回來，一進門的味道。
Yun: ...That'll be the plums on the market road. There were always some. | ……那是市集路上的梅樹，那裡一直有幾棵。
Kui: Thirty years of failure. Look at it. | 三十年的落榜。你們看。
Wen left: It is the most beautiful thing I have ever seen, sir. | 老丈，這是在下見過最美的東西。
Kui: Every one of them was a bad day. Every one. | 每一棵都是倒楣的一天，每一棵。
Wen: And now? | 那現在呢？
Kui: Now they're a good morning. That's all failures are. Good mornings, a little late. | 現在是好早晨。落榜就是這樣：晚了一點的早晨。
narrator hide: Wen stood under the trees for a long time. The little tree had one flower. | 文硯在樹下站了很久。那棵小樹也開了一朵。

chapter 8
backdrop 3
narrator: At breakfast Granny put a bundle on the table, and pushed it at Wen. | 早飯時，婆婆把一個包袱擺上桌，推到文硯面前。
Yun right: Put it on. Don't make a fuss. | 穿上。別大驚小怪。
narrator dim: It was a coat: grey felt from Snow, lined with something brown and very old. | 是件外套：踏雪廬的灰毛氈，裡子是很舊的棕布。
Wen left: Madam... Madam, this is a coat. | 老夫人……老夫人，這是外套。
Yun: I can't taste. I can still sew. | 我嚐不出味道，可還縫得動。
Dun right: The lining's mine. Old caravan cloak. Ten years of wolves. | 裡子是我的，舊商隊斗篷。擋了十年狼。
Wen left: Dun! Your cloak! | 大墩！你的斗篷！
Dun: Keeps wolves off. Examiners too. | 擋得住狼，也擋得住考官。
Tao right: And I sewed the buttons. Two are on crooked. That's how you'll know it's yours. | 鈕扣是我縫的，兩顆歪了。這樣你就認得出來。
narrator dim: Wen put it on. It fitted, because Granny had measured him while he slept. | 文硯穿上了。很合身，因為婆婆趁他睡著量過。
Wen: I... I have not the words. I have four hundred thousand, and none of them will do. | 在下……說不出話。背了四十萬字，沒一個用得上。
Yun: Good. Keep them for the examiners. | 很好。留給考官吧。
Tao left: Look in the pocket! | 看看口袋！
narrator dim: In the pocket was a flatbread, wrapped in paper, still warm. | 口袋裡有個燒餅，用紙包著，還是熱的。
Wen: Wages. | 工錢。
Yun right: Wen. Do not follow us into that hall without a good warm coat. | 文硯，沒有好的暖外套，不准跟我們進考場。

chapter 9
backdrop goods 28
narrator: They left Plum at noon, with the garden in full flower behind them. | 他們中午離開梅花塢，身後滿園梅花盛開。
Kui right: Come back after. Either way. I've a spade ready, and a pot of tea. | 考完再來，不管怎樣。我備了鏟子，也備了壺茶。
Wen left: Sir, I hope very much that you will only need the tea. | 老丈，在下很盼望您只用得上那壺茶。
Kui: So do I. But the spade's a good spade. | 我也盼著。不過那把鏟子很好。
narrator dim: Kui cut a sprig from the oldest tree, and tucked it into the buttonhole of the new coat. | 魁老從最老的樹剪下一枝，插在新外套的扣眼上。
Kui: For luck. I never had any, so it's all still in there. | 帶著好運。我從沒用過，所以運氣全在裡面。
narrator: The road ran on over the white fields, and at the end of it stood a wall with a great gate. | 大路穿過雪白的田野，盡頭是一道城牆，一座大門。
Tao left: Is that it? Is that the capital? | 就是那裡？那就是京城？
Yun right: That's it. Bigger than it looks, and it looks very big. | 就是那裡。比看起來還大，而它看起來就很大。
Wen left: Fifth time. | 第五次。
Dun right: Coat on? | 外套穿了？
Wen: Coat on. Flatbread in pocket. Brush on the left. | 外套穿了。燒餅在口袋。筆放左手。
Tao right: And lunch after. Either way. | 考完吃午飯。不管怎樣。
Yun: Tao. Coat. | 阿桃。外套。
Tao: On, Granny! For once I'm ahead of you. | 穿了，婆婆！總算輪到我比你早。
Yun: Hm. So you are. Don't get used to it. | 哼。還真是。別習慣了。
narrator hide: They walked on to the capital, four coats on the white road, and one plum sprig. | 他們走向京城，白雪路上四件外套，還有一枝梅。
