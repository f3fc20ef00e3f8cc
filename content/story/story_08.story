# Alley: the doctor, and why Granny left.
story 8

chapter 0
backdrop 14
narrator: Pepper Alley woke at dusk. Even the lanterns looked as if they had eaten something. | 麻辣巷黃昏才醒。連燈籠都紅得像剛吃過辣。
Wen left: I asked for the mild skewer. I can see through time. | 我點的是微辣串。如今我能看穿古今。
Jin right: My lips are buzzing. Is it meant to be like kissing a bee? | 我嘴唇發麻。吃這個就像親了隻蜜蜂嗎？
Dun left: Nice. | 好吃。
Tao right: Excuse me, we're looking for the doctor. | 請問，我們在找大夫。
Ma right: Tongue out. Hm. Worry, long walks, not enough sleep. Next. | 舌頭伸出來。嗯。心事重，走太多，睡不夠。下一位。
Tao left: I'm not ill! I'm Yun's granddaughter. | 我沒病！我是雲婆婆的孫女。
Ma: I know. Same tongue. | 我知道。舌頭一模一樣。
Tao: Then she was here! What's the matter with her? | 那她來過了！她怎麼了？
Ma: I don't discuss my patients. | 病人的事，我不談。
Tao: So she's a patient! | 所以她是病人！
Ma: Bother. I don't discuss that either. | 糟糕。這個我也不談。
Wen: Is there, by any chance, a blue bowl? | 請問，這裡可有一只藍碗？
Ma: I grind things in it. You'll get it when you know why she came, and not from me. | 我拿來磨藥。等你知道她為何來，碗就給你。別問我。
Tao: That's not fair! | 這不公平！
Ma: It's a promise. They seldom are. The stall next door is to let. | 這是承諾，承諾很少公平。隔壁攤位要出租。
Dun: Why's it empty? | 怎麼空著？
Ma: The last man sneezed into the chilli powder. We found his hat. | 上一個攤主對著辣椒粉打了個噴嚏。只找到他的帽子。
narrator hide: They took it by the week. | 他們租下了，一週一付。

chapter 1
backdrop 14
narrator: Tao learned the skewers. They were served cold, in a broth that was anything but. | 阿桃學做串串。串是涼著上的，湯可絕不清涼。
Tao left: One pot's red pepper and one's green. The red shouts, and the green sneaks up. | 一鍋紅椒，一鍋青椒。紅的大吼，青的偷襲。
Wen right: What is that board, with all the names? | 那塊寫滿名字的板子是什麼？
Ma right: The Alley record. Most skewers from the Widowmaker pot, at one sitting. | 巷子的紀錄。一口氣吃「要命鍋」最多串的人。
Jin left: Eleven, nine, twelve... I could buy my way on to that. | 十一、九、十二……我花錢就能上榜。
Dun right: Look at the top. | 看最上面。
Tao: "An old lady. Ninety-four." | 「一位老太太。九十四串。」
Wen: Ninety-four! Was she carried out? | 九十四！她是被抬出去的嗎？
Ma left: She asked when the spicy ones were coming. | 她問辣的什麼時候上。
Tao right: But Granny can't bear pepper. She says it's for people with nothing to say. | 可婆婆受不了辣。她說那是沒話可說的人吃的。
Jin: She once sent me out of the room for opening a jar of it. | 有一次我開了罐辣椒，就被她轟出屋去。
Ma right: The whole Alley cheered. They carried her round on a door. | 整條巷子都在歡呼，把她放在門板上抬著遊街。
Tao left: She must have been proud. | 她一定很得意。
Ma: It's a matter of public record that she was not. | 有案可查：她並不得意。
Dun left: Let me try one. | 我試一串。
narrator dim: He chewed. A single tear ran down into his beard, and steamed. | 他嚼著。一滴淚流進鬍子裡，冒起了煙。
Dun: Nobody eats ninety-four. | 沒人吃得下九十四串。
Tao right: Not if they could tell they were eating them. | 除非吃的人嚐不出來。
narrator hide: She went back to work, and threaded the same mushroom three times. | 她回去幹活，同一朵香菇串了三次。

chapter 2
backdrop 14
narrator: Doctor Ma ate at their stall every night, standing up, between emergencies. | 麻大夫每晚來攤上吃飯，站著吃，吃完又去救急。
Ma right: You. Scholar. Less reading. You, rich man. Less everything. | 你，書生，少讀點書。你，富翁，什麼都少一點。
Jin left: I have been told that I have a noble figure. | 人家都說我身材富貴。
Ma: You've got two of them. And you, cook. When did you last sit down? | 富貴得有兩人份。還有你，廚子，多久沒坐下了？
Tao left: I'm fine. | 我很好。
Ma: You've fed a feud, a ferry and six hundred people in a queue. Who feeds you? | 吵架的、渡船的、排隊的六百人，你都餵過。誰餵你？
Tao: I taste things. | 我會嚐菜。
Ma: It runs in the family. Wonderful at giving, and would rather die than be given to. | 你們家的病根。最會給人，寧死也不肯受人。
Tao: Is that a clue? | 這是線索嗎？
Ma: It's a diagnosis. Clues are extra. | 這是診斷。線索另外收費。
Tao: Just tell me she isn't dying. | 只要告訴我，她不會死。
Ma: I can't discuss it. On another subject, some old women will outlive this wall. | 這不能談。題外話：有些老太太比這面牆還耐用。
Tao: Oh, thank goodness. | 喔，謝天謝地。
Ma: I was talking about masonry. | 我在講砌牆的事。
Dun left: Good wall. | 好牆。
narrator hide: The doctor left a prescription under her plate. It said, "Chair". | 大夫在她盤子底下留了張藥方，寫著：「椅子」。

chapter 3
backdrop 3
narrator: Wen cleared the table, and laid out everything they knew, in skewers. | 文硯清空了桌子，用竹籤把知道的事一一擺出來。
Wen left: Item. In Willow she drank the broth as though learning it by heart. | 其一。在柳下居，她喝湯像在背書。
Dun right: Ferry. Asked if it was still sweet. | 渡口。問還甜不甜。
Wen: Item. She praised my mother's worst tea. | 其二。她誇了家母泡得最差的茶。
Dun: Bridge. Only said how it felt. | 石橋。只說了口感。
Jin left: She had that urchin describe cinnamon to her. | 她要那小鬼說肉桂給她聽。
Wen right: Item, the salty sausage. Item, ninety-four skewers. | 其三，鹹香腸。其四，九十四串。
Jin: It is obvious. She is a spy. | 顯而易見。她是個奸細。
Wen: And it grows worse from town to town, like a lamp going down. | 而且一鎮比一鎮嚴重，像油燈漸漸暗下去。
Dun left: Tao's not said anything. | 阿桃沒說話。
Wen: No. I think that Tao got there some time ago. | 是。我想阿桃早就想到了。
Tao left: Put them away, Wen. We need them for tomorrow. | 收起來吧，文硯。明天還要用。
Wen: It may be easier said aloud. All at once, like the oil. | 說出來也許好受些。一口氣潑下去，像熱油那樣。
Tao: If I say it, it'll be true. | 說出來，就成真了。
Dun right: True anyway. Just lonelier. | 不說也是真的。只是更孤單。
Tao: I know. Give me till morning. | 我知道。讓我想到天亮。
narrator hide: They left her the lamp, and the chair. | 他們給她留下了燈，還有椅子。

chapter 4
backdrop 2
narrator: Tao dreamed of a morning three years ago. | 阿桃夢見了三年前的一個早晨。
Yun right alone: This soup's got nothing in it. Who's been watering my salt? | 這湯一點味都沒有。誰在我的鹽裡摻水了？
Yun: And these peaches are like wet wool. It's a bad year for everything. | 這些桃子也像濕棉花。今年什麼都不好。
Tao left: Granny, the guests are sending the soup back. They say it's like the sea. | 婆婆，客人把湯退回來了，說鹹得像海水。
Yun: Do they? And what do you say? | 是嗎？那你說呢？
Tao: I think it's lovely. | 我覺得很好喝。
Yun: Your ears have gone red, child. | 孩子，你耳朵紅了。
narrator dim: Granny had looked at the pot for a long time. Then she had taken off her apron. | 婆婆盯著鍋看了很久，然後解下了圍裙。
Yun: It must be the salt. I'll go and get some better. | 一定是鹽的問題。我去買好一點的。
backdrop 14
Tao: Doctor! Wake up! She can't taste. It was going, and now it's gone. | 大夫！醒醒！她沒了味覺。先是變淡，現在全沒了。
Ma right: Yes. | 是。
Tao: She went round all her friends, to have everything one last time. | 她去找遍老朋友，想把每樣菜最後再吃一次。
Ma: And to line up teachers for you, since she couldn't be one. | 也是替你找師父，因為她再也當不了。
Tao: I lied about the soup. If I'd only said... | 那碗湯，我撒了謊。要是我當時說了……
Ma: Then she'd have left a day sooner. It's nobody's fault. I do discuss that. | 她就會早一天走。這不是誰的錯。這個我談。
narrator hide: The doctor, who did not hold with hugging, administered one. | 大夫向來不興擁抱，這回卻親手給了一劑。

chapter 5
backdrop 2
narrator: By noon, Tao had decided to cure it. | 到了中午，阿桃決定要治好它。
Tao left: Ginger, ginseng, pickled plum, and this thing like a dried foot. | 生薑、人參、酸梅，還有這個像乾腳丫的東西。
Ma right: Tried it. | 試過了。
Tao: Needles? | 針灸呢？
Ma: She looked like a hedgehog for a month. | 她當了一個月的刺蝟。
Wen left: I have read of a hermit who stands people in a waterfall. | 書上說有位隱士，叫人站在瀑布底下。
Ma: She told him he was doing it wrong. | 她說他做法不對。
Tao: There must be something! Everything can be mended. We mended a whole inn! | 總有辦法的！什麼都修得好。我們修好了一整間客棧！
Ma: Some things are only old. It isn't a wound, girl. It's an evening. | 有些事只是老了。這不是傷，丫頭，是黃昏。
Tao: But she's a cook. What's she for, if she can't... | 可她是廚子。要是嚐不出味道，她還有什麼用……
Ma: Her words exactly. Do you believe them? | 她也是這麼說的。你信嗎？
Tao: No! She's for being Granny! | 不信！她的用處就是當婆婆！
Ma: Then that's the part that wants treating, and I haven't a herb for it. | 那該治的就是那一處，偏偏我沒有藥。
Tao: I only know how to make things taste nice. It's the one thing she can't use. | 我只會把菜做得好吃。偏偏她用不上。
Dun right: What's the foot for? | 那腳丫是做什麼的？
Ma left: That's my lunch. | 我的午飯。

chapter 6
backdrop 14
narrator: For the first time since the door fell in, Tao stayed in bed. | 自從那扇門倒下以來，阿桃頭一回賴在床上。
Wen left: Thirty orders of wontons, and no cook. We shall have to close. | 三十碗抄手，沒有廚子。只好關門了。
Dun right: No. We've watched. | 不關。我們都看她做過。
Jin left: I can do the folding. It is just like an envelope with a bribe in it. | 我來包。就像往信封裡塞賄賂。
Wen right: They call them "folded arms" here. Mine appears to be surrendering. | 這裡叫它「抄手」。我包的像在舉手投降。
narrator dim: They boiled over twice. Jin lost a ring, and a customer found it. | 鍋溢了兩回。金老闆掉了枚戒指，被客人吃了出來。
Dun left: One bowl left. Best ones. | 剩一碗。最好的。
backdrop 3
Wen: Tao? We have brought you something. You are not to get up. | 阿桃？我們給你帶了點東西。你別起來。
Tao left: You cooked? | 你們做的？
Jin right: That one is mine. The one with the thumb mark. | 那個是我包的。有拇指印的那個。
narrator dim: They were burst, gluey, and cold in the middle. She ate every one. | 抄手破了皮，黏成一團，中間還是涼的。她全吃光了。
Tao: These are terrible. It's the best dinner I've ever had. | 難吃死了。這是我吃過最好的一頓。
Wen: Your ears are not red. | 你的耳朵沒紅。
Tao: No. It's true. It doesn't taste of anything good, and it's still... Wait. | 沒紅。是真的。一點也不好吃，可還是……等等。
Dun right: There it is. | 就是這個。
Tao: It's STILL the best dinner. Where are my shoes? | 還是最好的一頓！我的鞋呢？

chapter 7
backdrop 18
narrator: Jin had been very cheerful all week. Dun found him behind the woodpile. | 金老闆一整週都很開心。大墩在柴堆後找到了他。
Jin right: I am inspecting the logs. | 我在檢查木柴。
Dun left: Mm. | 嗯。
Jin: I have been practising that flatbread every night. Did you know? | 我每晚都在練那個燒餅。你知道嗎？
Dun: Smelled it. | 聞到了。
Jin: I was going to put it in front of her, and she would take one bite and say, "Well." | 我本想端到她面前，她咬一口，說聲「還行」。
Dun: Just that? | 就這樣？
Jin: It is her highest mark. I heard her give it once, to a duck. | 那是她的最高評價。我只聽她給過一次，給一隻鴨子。
Dun: And now she can't. | 現在她嚐不出了。
Jin: Forty years I put it off, to be good enough. I have missed it by three. | 我拖了四十年，想等自己夠格。結果晚了三年。
Dun: Lu took twenty. Hong, seven. | 老鷺拖了二十年。洪叔，七年。
Jin: Is that supposed to help? | 這是在安慰我嗎？
Dun: Everybody's late. Still go. | 人人都遲到。還是要去。
Jin: With what? She won't know it from a roof tile. | 帶什麼去？她連燒餅和瓦片都分不出。
Dun: She burnt yours every night. Was it good? | 她每晚烤焦給你的，好吃嗎？
Jin: It was charcoal, to be honest. That was not the... Oh. | 老實說，跟木炭一樣。那不是重點……喔。
Dun: Mm. | 嗯。
narrator hide: They inspected the logs together until the moon went down. | 他們一起檢查木柴，直到月亮下山。

chapter 8
backdrop 14
narrator: On the longest night of the year, the Alley put away its pepper and made sweet rice balls. | 冬至那夜，巷子收起辣椒，煮起了湯圓。
Ma right: One night off. It lets the stomachs grow back. | 歇一晚，讓大家的胃長回來。
Tao left: Why are they round? | 為什麼是圓的？
Ma: For families coming together. Everyone eats one for each person who's away. | 取團圓之意。家裡每有一人不在，就替他吃一顆。
Wen left: One for Mother. | 一顆給家母。
Dun right: One for Dou. One for the General. Three small. | 一顆給豆娘。一顆給鵝將軍。三顆小的。
Jin left: I suppose somebody ought to have one for that cat. | 我看也該有人替那隻貓吃一顆。
Tao right: Doctor, you've taken eleven. | 大夫，你拿了十一顆。
Ma left: Patients who walked off before I'd finished. I keep them in mind. | 沒看完病就走掉的病人。我都記著。
Tao: Is one of them Granny? | 其中有婆婆嗎？
Ma: The tough one. | 最硬的那顆。
Tao: She'll be on her own tonight, somewhere, thinking she's no use. | 今晚她一定在哪裡一個人，覺得自己沒用了。
narrator dim: Tao held hers in the spoon. It was soft and heavy, and it warmed her face. | 阿桃舀起一顆，軟軟的、沉沉的，暖著她的臉。
Tao: I haven't even tasted it yet, and I feel better. There's a lot of it that isn't taste. | 還沒嚐，我就好多了。原來吃東西，不只是味道。
Ma: There's a monk in the bamboo who goes on about that. I sent her, but she wouldn't listen. | 竹林裡有位和尚老講這個。我叫她去過，她不聽。
Tao: I will. | 我聽。

chapter 9
backdrop 14
narrator: Doctor Ma rinsed out the blue bowl, and then, on reflection, rinsed it again. | 麻大夫把藍碗沖乾淨，想了想，又沖了一遍。
Ma right: Don't serve anything in it for a month. It's had the foot in it. | 一個月內別拿它盛東西。那腳丫泡過。
backdrop goods 3
narrator: The word was smaller than the others, as if the hairpin had been getting tired. | 這個字比別的小，像是髮簪也累了。
backdrop 14
Tao left: "Warm." | 「暖」。
Wen right: "Without a good warm". Two adjectives! She is toying with us. | 「除非一件好的暖」。兩個形容詞！她在逗我們。
Jin left: A good warm bank. | 好的暖錢莊。
Dun right: Heart. | 心。
Wen left: Why, Dun. That is lovely. That must be it. | 哎呀，大墩，真美。一定就是這個。
Tao right: It doesn't sound much like Granny. | 這不太像婆婆會說的話。
Jin: No. She once told me that the heart is best braised. | 不像。她跟我說過，心最好紅燒。
Ma: Tongues out, before you go. Better. Better. Still two of you. And you? | 走前都伸舌頭。好多了。好多了。還是兩人份。你呢？
Tao left: Aaah. | 啊——
Ma: Sad, but eating. That's as healthy as anyone gets. | 傷心，但吃得下。人能健康也就這樣了。
Tao: What do we owe you? | 我們該付你多少？
Ma: Tell her she missed her appointment. Tell her I'm furious, and it's any time she likes. | 告訴她，她誤了回診。說我氣壞了，隨時都可以來。
Tao: Come and tell her yourself, when we find her. | 等找到她，你自己來跟她說。
Ma: I never leave the Alley. Send me the address. | 我從不離開這條巷子。把地址寄給我。
narrator hide: They left at dawn. It was three days before anything tasted cold. | 他們天亮就走了。過了三天，嘴裡才嚐得出涼。
