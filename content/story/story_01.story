# Willow: a married couple at war over broth, with the bowl between them.
story 1

chapter 0
backdrop 6
narrator: Nine days down the road, the willows began. | 走了九天，路旁開始有了柳樹。
backdrop 1
narrator: The town's noodle shop had a chalk line across the floor, the counter and one customer. | 鎮上麵館有道粉筆線，劃過地板、櫃檯和一位客人。
Qing right: Welcome! You'll want the clear broth. Step this side. | 歡迎！你們要喝清湯吧，這邊請。
Hong left: They'll want the red. Look at them, they're alive. | 他們要紅湯。瞧這氣色，都是活生生的。
Tao right: Actually, we've come about a blue bowl. | 其實，我們是為了一只藍碗來的。
Qing left: The old lady's? She left it to me. | 老太太那只？她留給我的。
Hong right: She left it to us. So it's on the line. | 是留給我們倆的，所以放在線上。
Tao left: Could I just peek underneath? | 我能看一眼碗底嗎？
Qing right: Lift it, and you'll tip it to his side. | 你一拿起來，就會歪到他那邊去。
Wen left: Forgive me. Are you two acquainted? | 恕在下冒昧，二位認識嗎？
Hong: Married. Thirty years in June. | 夫妻。到六月就三十年了。
backdrop 7
Dun left: Nice town. Loud. | 好地方。吵。
backdrop 2
Tao right: They're short of a cook. On both sides. | 他們缺廚子。兩邊都缺。
Wen: Tao, no. One does not take employment in a war. | 阿桃，不可。豈有在戰場上謀差事的。
Tao: It's only soup. How bad can it be? | 不過是湯嘛，能糟到哪去？
narrator hide: Somebody had chalked a line down the middle of the cabbage. | 連白菜正中間，都有人畫了一道粉筆線。

chapter 1
backdrop 1
narrator: Wen was given charge of the treaty. It ran to forty pages. | 條約交給文硯起草，一共四十頁。
Wen left: The well is hers on odd days. The ladder is his from the fourth rung up. | 單日井歸她。梯子第四級以上歸他。
Dun right: Where do I stand? | 我站哪？
Wen: You are wider than either territory. Technically you are an invasion. | 你比哪邊的地盤都寬。嚴格說來，你算入侵。
Qing right: Big fellow, tell my husband his steam is on my side. | 大個子，告訴我丈夫，他的蒸氣飄到我這邊了。
Dun left: Your steam's on her side. | 你的氣，過界了。
Hong right: Tell my wife she may have it. It's the only flavour she'll get. | 告訴我老婆，送她了。她那鍋就缺這點味。
Dun: He says it's a present. | 他說送你的。
Qing: Does he? Well. Tell him it's a bit much. | 是嗎？哼。跟他說，也太多了點。
Dun: She says thanks. | 她說謝謝。
narrator dim: Uncle Hong went pink, and chopped the same onion twice. | 洪叔紅了臉，同一顆洋蔥切了兩遍。
Tao right: Dun, that isn't what they said. | 大墩，他們不是這麼說的。
Dun: Too many words. Kept the middle. | 話太多。留了中間。
Wen right: That is the worst translation I ever heard, and I fear it is correct. | 這是我聽過最糟的翻譯，偏偏恐怕是對的。
Tao left: They don't hate each other one bit. So what happened? | 他們一點也不恨對方。那到底怎麼了？
narrator hide: In the middle of the shop stood a table for two, thick with dust. | 店正中間有張雙人桌，積滿了灰。

chapter 2
backdrop 2
narrator: Auntie Qing began her broth four hours before the sun. | 天亮前兩個時辰，青嬸就開始熬湯了。
Qing left: Never let it boil. One bubble, then a think, then another bubble. | 千萬別滾。冒一個泡，想一想，再冒一個。
Tao right: It looks like water. | 看起來像白開水。
Qing: Taste it. | 嚐嚐。
Tao: Oh! There's a whole chicken hiding in there! | 哇！裡面躲著一整隻雞！
Qing: Clear broth can't tell lies. Whatever you did, it shows. | 清湯不會說謊。你做過什麼，全看得見。
Tao: Is that what you told Granny? | 你也這麼跟婆婆說過？
Qing: She had three bowls, very slowly, with her eyes shut. As if learning it by heart. | 她閉著眼，慢慢喝了三碗，像在背書。
Tao: Granny never shuts her eyes. She thinks things get up to mischief. | 婆婆從不閉眼。她說東西會趁機搗蛋。
Qing: Skim, girl. You're letting it cloud. | 撇沫，丫頭。湯要濁了。
Tao: Auntie, why the chalk? | 嬸嬸，為什麼要畫線？
Qing: Seven years ago I made that man a birthday bowl. Two days, it took me. | 七年前，我給那人做了碗壽麵，熬了兩天。
Tao: And he didn't like it? | 他不喜歡？
Qing: He put chilli in it. Before tasting it. | 他往裡頭加辣。還沒嚐就加。
narrator dim: Tao, being a cook, had to sit down. | 阿桃也是廚子，聽到這裡得先坐下。
Tao: Seven years seems about right. | 這麼說，畫線七年也不算多。

chapter 3
backdrop 2
narrator: Uncle Hong made his broth at noon, like a man putting out a fire with another fire. | 洪叔中午熬湯，像是拿火去救火。
Hong left: Nine kinds of chilli! Stand back, it spits at strangers! | 九種辣椒！退後，它見了生人就噴！
Wen right: My spectacles are weeping. I did not know they could. | 我的眼鏡在流淚。原來它也會哭。
Hong: Red broth hides nothing, lad. It just says it all at once. | 紅湯也不藏事，小子。只是一口氣全說了。
Tao right: It's wonderful. I can't feel my ears. Uncle, about that birthday... | 太好喝了，耳朵都麻了。叔，那碗壽麵……
Hong: Ah. She told you. | 啊，她跟你說了。
Tao: Before tasting it! | 還沒嚐就加辣！
Hong: I had tasted it. I'd been down in the night with a spoon. | 我嚐過了。半夜拿著湯匙偷偷下樓嚐的。
Tao: Then why the chilli? | 那為什麼還加辣？
Hong: It was so good I knew I'd cry. With the whole street watching. | 好喝得我要哭了。整條街都看著呢。
Wen: And you required something to blame. | 所以得有個東西背黑鍋。
Hong: A man can cry at chilli. It's allowed. | 男人被辣哭，不丟人。
Tao: Why ever didn't you tell her? | 你怎麼不跟她說呢？
Hong: I was working up to it. Then she bought the chalk. | 我正要開口，她就買了粉筆。
Dun right: Seven years. | 七年。
Hong: I'm nearly ready. | 我快準備好了。

chapter 4
backdrop 1
narrator: Tao decided that all it needed was a little push. | 阿桃覺得，只要輕輕推一把就行。
Tao left: Auntie, there's a note for you! From nobody I know! | 嬸嬸，有你的信！是誰寫的，我可不知道！
Qing right: "O moon of the stockpot, thy servant is remiss." Who's this? | 「湯鍋之明月，小生辜負了卿。」誰寫的？
Wen left aside: It is rather fine, though I say it myself. | 不是在下自誇，寫得頗為不俗。
Tao right: I think it's from Uncle Hong. | 我猜是洪叔寫的。
Qing left: Hong thinks "remiss" is a kind of turnip. | 老洪還以為「辜負」是一種菇。
Hong right: Who's writing to my wife? Who's calling her a moon? | 誰寫信給我老婆？誰說她是月亮？
Qing: Somebody with manners, evidently. | 顯然是個有教養的人。
Hong: I'll boil him! What does he look like? | 我把他下鍋煮了！他長什麼樣？
Wen: Tall, I heard. Very tall. Lives far away. | 聽說很高。非常高。住得很遠。
narrator dim: By evening there were two chalk lines, with a ditch between. | 到了傍晚，粉筆線變成兩道，中間還挖了溝。
Tao: I pushed, and it fell over. | 我推了一把，結果推倒了。
Dun left: Like the door. | 跟那扇門一樣。
Tao: You can't cook somebody else's sorry, can you? | 別人的道歉，沒法替他煮吧？
Dun: No. Can warm the plate. | 不能。能把碗溫好。

chapter 5
backdrop 7
narrator: A gilded sedan chair had been hiding behind a willow for some days. | 一頂金轎子，在柳樹後面躲了好幾天。
Jin right: Madam! I hear that you are tired of half a shop. I shall buy it. | 夫人！聽說你受夠了半間店，我買了。
Qing left: Which half? | 哪一半？
Jin: The half with the bowl. Five hundred coins, and a villa far from your husband. | 有碗的那半。五百文，外加離你丈夫遠遠的別院。
Qing: How far? | 多遠？
Jin: You would never hear him again. | 遠到再也聽不見他的聲音。
narrator dim: Across the line, the chopping stopped. | 線的那一頭，切菜聲停了。
Tao left: Auntie, you wouldn't! | 嬸嬸，你不會吧！
Qing right: No more singing at the onions. No more sneezing. It would be very quiet. | 沒人對洋蔥唱歌，沒人打噴嚏。會很安靜。
Jin left: As the grave! I have brought a pen. | 安靜得像墳墓！筆我帶來了。
Qing: I'll answer on market day. Unless anybody has anything to say. | 趕集那天我再答覆。除非有誰想說點什麼。
Hong left: I... That is... It looks like rain. | 我……那個……好像要下雨了。
Qing: Market day, then. | 那就趕集那天。
Jin: Splendid. And a bowl of noodles, purely to value the property. | 好極了。再來碗麵，純粹是估個價。
Wen right: Five days. He has taken seven years to reach the weather. | 還有五天。他花了七年，才說到天氣。
narrator hide: Uncle Hong did not sing at the onions that night. | 那天晚上，洪叔沒有對洋蔥唱歌。

chapter 6
backdrop 3
narrator: Wen woke at midnight with a terrible thought about arithmetic. | 半夜，文硯被一個可怕的算術念頭驚醒。
Wen left: Tao. We make sixty bowls of clear broth a day, and sell fifty-nine. | 阿桃。清湯每天做六十碗，只賣五十九。
Tao right: It's the middle of the night. | 現在是半夜。
Wen: It has been fifty-nine for seven years. There is a thief! | 七年來都是五十九。有賊！
narrator dim: They hid behind Dun, who was pretending to be a cupboard. | 他們躲在大墩身後。大墩在裝櫃子。
narrator: A figure crept in, wiped its feet, and stepped over the line. | 有個人影溜進來，擦了擦腳，跨過了線。
Hong right aside: Hello, my beauty. A touch more ginger today. She's been worrying. | 寶貝，今天多放了點薑。她在操心呢。
Tao left: Uncle Hong! | 洪叔！
Hong: I'm sleepwalking! | 我在夢遊！
Wen: With a spoon? | 帶著湯匙？
Hong: Every night. It's the only way I hear how her day went. | 每晚都來。只有這樣，我才知道她今天過得好不好。
Tao: You can tell all that from the broth? | 喝湯就知道這些？
Hong: It can't tell lies. She's been sad since Tuesday. | 湯不會說謊。她從前天起就不開心。
Dun left: Tell her. | 告訴她。
Hong: Tomorrow. Or there's always the day after. | 明天吧。不然還有後天。
narrator hide: He washed the bowl, and put it back exactly where it had been. | 他洗好碗，放回原處，分毫不差。

chapter 7
backdrop 3
narrator: The next night, Wen had the same thought from the other side. | 第二天夜裡，文硯從另一邊想到了同一件事。
Wen left: Tao. The red broth is also fifty-nine. | 阿桃。紅湯也是五十九碗。
Tao right: Oh, you're joking. | 不會吧。
Dun left: Cupboard again? | 又當櫃子？
narrator dim: At two o'clock came small footsteps, and a small, stifled gasp. | 丑時，傳來細碎的腳步聲，和一聲忍住的抽氣。
Qing right aside: Hoo. Hah. Oh, that dreadful man. Just one more spoonful. | 呼。哈。這死鬼。再一匙就好。
Tao left: Good evening, Auntie. | 嬸嬸，晚上好。
Qing: I am inspecting it for mice. | 我在檢查有沒有老鼠。
Wen: Your nose is running, madam. | 夫人，您流鼻涕了。
Qing: He's left out the ninth chilli. He only does that when he's frightened. | 他少放了第九種辣椒。他害怕時才會這樣。
Tao: You don't want that villa at all. | 你根本不想要那座別院。
Qing: What would I do in a villa? I want him to ask me to stay. | 我要別院做什麼？我要他開口留我。
Tao: You could just stay. | 你直接留下不就好了。
Qing: After all that chalk? I have my pride. It's in the treaty. | 畫了那麼多粉筆線？我也要面子的。條約寫著呢。
Wen: Page nineteen, I am afraid. | 恐怕是第十九頁。
narrator hide: Tao lay awake, looking up at a crack in the roof, and began to smile. | 阿桃睡不著，望著屋頂的裂縫，笑了起來。

chapter 8
backdrop 7
narrator: On market day, for once, Uncle Hong was right. It rained. | 趕集那天，洪叔難得說對了一回：下雨了。
Tao left: Dun, those loose tiles over the middle. You could take them down to mend. | 大墩，正中間那幾片鬆瓦，拆下來修修吧。
Dun right: Now? It's pouring. | 現在？雨正大呢。
Tao: Very slowly. | 慢慢修。
backdrop 1
Jin right: Sign here, madam, for everything on your side of the... Where is the line? | 夫人請簽字，您那邊的所有東西……線呢？
narrator dim: The line was leaving by the front door, in a thin white stream. | 那道線化成一條白白的細流，從前門出去了。
Wen left: No boundary, no halves. I regret that the property cannot be identified. | 沒有界線，就沒有一半。很遺憾，產業無從認定。
Qing right: Hong, fetch the chalk. | 老洪，拿粉筆來。
Hong left: No. | 不拿。
Qing: What did you say? | 你說什麼？
Hong: I'd already tasted it! It was the best thing I ever ate! I was going to cry! | 我早嚐過了！那是我吃過最好吃的！我快哭了！
Qing: You're crying now. | 你現在就在哭。
Hong: Yes! And there's no chilli in it! Don't go to the villa! | 對！而且沒加辣！別去別院！
Qing: You great turnip. Who do you think leaves the spoon out? | 你這大蘿蔔。你以為湯匙是誰擺在外面的？
Jin left: Is nobody going to sell me anything? | 就沒人要賣我點什麼嗎？
Dun: Umbrella. Two coins. | 傘。兩文。
narrator hide: Nobody ever did find the chalk. Dun's pocket was white for a week. | 粉筆再也沒找到。大墩的口袋白了七天。

chapter 9
backdrop goods 6
narrator: The table for two had been dusted. On it stood one bowl of noodles. | 雙人桌擦乾淨了，上面擺著一碗麵。
backdrop 1
Qing left: Clear broth, with a spoonful of red on top. | 清湯打底，上面澆一匙紅湯。
Hong right: We're calling it the Armistice. | 我們管它叫「停戰麵」。
Tao left: It's quiet, and then it hugs you. Can I have the recipe? | 先是安安靜靜的，然後抱住你。能給我方子嗎？
Qing right: You've had it for weeks. Your granny said, "A girl will come. Teach her." | 你早學會了。你婆婆說：「有個丫頭會來，教她。」
Tao: She knew I'd follow? | 她知道我會追來？
Hong: She said you'd be late, and interfere. | 她說你會晚到，還愛管閒事。
backdrop goods 3
narrator: Together, they turned the blue bowl over. | 大家一起把藍碗翻了過來。
backdrop 7
Tao: It says "do". | 寫著「千萬」。
Wen right: "Tao, do". An imperative! Do what? Do sums? Do wrap up? | 「阿桃，千萬」！叮囑！千萬什麼？算帳？穿暖？
Dun left: Do lunch. | 千萬吃飯。
Qing: She went on to the Ferry. Asked who made the best braised pork. | 她往渡口鋪去了，還問誰的紅燒肉最好。
Tao: That's a funny way to look for salt. | 找鹽找成這樣，也真奇怪。
Hong: Take some chilli for the road. In case you need to cry. | 帶點辣椒路上用，萬一想哭的時候。
Tao: Thank you, Uncle. I think I'll just do it. | 謝謝叔。想哭的話，我就直接哭。
narrator hide: Behind them, two people began arguing happily about who had started it. | 身後，兩個人開開心心地吵著是誰先起的頭。
