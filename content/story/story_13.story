# Dawn: the breakfast street, and a lunch.
person 85 Zao | Zao | 早伯
person 32 Wan | Wan | 晚姨

story 13

chapter 0
backdrop 23
narrator hide: They reached Dawn at midnight. Every shutter on the long street was down. | 他們半夜到了晨光鎮。長街上家家都上著門板。
Jin left: I knocked on nine doors. One of them threw a shoe. | 我敲了九扇門，其中一扇扔出一隻鞋。
Yun right: Then sit and wait, like people. Nothing happens in Dawn before four. | 那就坐下等，像個人樣。晨光鎮寅時前什麼都不做。
Wen left: Madam, how is it that you know the hours of every town in the land? | 老夫人，您怎麼連每個鎮的作息都知道？
Yun: I've walked them all. You'll see. The smell comes first. | 我全走過。等著瞧，香味會先到。
Dun left: Buns. | 包子。
narrator dim: At four exactly, a shutter went up, then all of them, like a row of eyelids. | 寅時一到，門板一塊塊掀起，像一排睜開的眼皮。
backdrop 12
narrator: Steam rose from fifty stalls at once. The whole street smelled of breakfast. | 五十個攤子一齊冒煙。整條街都是早飯的香味。
Tao left: Noodles! Buns! What's that one, with the umbrellas? Granny, I want all of it! | 麵！包子！那個擺傘的是什麼？婆婆，我全都要！
Yun right: That's umbrellas, you goose. Mornings here are wet as often as not. | 那是賣傘的，傻丫頭。這裡的早上，一半會下雨。
Tao: Who buys an umbrella with their breakfast? | 誰吃早飯還順便買傘？
Yun: Everyone, on a wet day. Today's dry, so the buns are winning. | 下雨天人人都買。今天是晴天，包子贏了。
narrator dim: They ate standing at the counters, as everyone in Dawn did, and were very happy. | 他們學晨光鎮的人站在櫃檯前吃，吃得好開心。
Wen right: I should record that I have never been awake at this hour on purpose. | 在下須記上一筆：這個時辰，在下從沒存心醒著過。
narrator dim: Then the sun came up over the roofs, and a bell rang at the end of the street. | 接著太陽爬上屋頂，街尾響起一聲鈴。
narrator: Every shutter came down again. In a minute the street was empty and swept. | 門板又全放下了。轉眼間，整條街空空蕩蕩。
Tao left: Wait! It's not even seven! What about lunch? | 等等！才辰時！那午飯呢？
Jin right: Perhaps they have all gone to fetch it. | 也許他們都去拿了。
Yun right: They've gone to bed. Dawn does breakfast. It doesn't hold with anything else. | 去睡了。晨光鎮只做早飯，別的一概不做。
Tao: No lunch? In a whole town? | 沒有午飯？整個鎮都沒有？
Dun left: Breakfast twice? | 早飯吃兩次？
narrator hide: Tao sat down on the kerb, and glared at the shutters as if they owed her money. | 阿桃坐在路邊，瞪著那排門板，好像它們欠她錢。

chapter 1
backdrop 12
narrator: At four the next morning, they were first in the queue at the oldest bun stall. | 第二天寅時，他們頭一個排在最老的包子攤前。
Zao right: Three each, bite a small hole first, and mind the broth. Next! | 一人三個，先咬小口，小心湯汁。下一位！
Yun left: Eighteen pleats. Let me see. Eighteen. Eighteen. Seventeen. | 十八道褶。我看看。十八、十八……十七。
Zao: Seventeen? Never. Show me that one. | 十七？不可能。那個給我看。
narrator dim: He counted it twice, and went pale under the flour. | 他數了兩遍，麵粉底下的臉刷地白了。
Zao: Sixty years, and the first one. Madam, you have very sharp eyes. | 六十年來頭一個。老夫人，您眼睛真尖。
Yun: I count with my fingers. My tongue has retired, and they do its work. | 我是用手指數的。舌頭退休了，活都交給它們。
Tao left: Sixty years? Every morning? | 六十年？每天早上？
Zao: Dough all night, shutters up at four, and bed when the sun's on the roofs. | 整夜揉麵，寅時開門，太陽上屋頂就睡。
Tao: And what do you have for lunch? | 那你午飯吃什麼？
Zao: Lunch? | 午飯？
Tao: The meal in the middle of the day. Between breakfast and supper. At a table. | 中午那頓飯。早飯和晚飯之間。坐在桌前吃的。
Zao: I've heard of it. Travellers talk about it. I've always been asleep. | 聽說過。過路的人常提。我每回都在睡。
narrator dim: Tao sat down on a sack of flour, quite suddenly. | 阿桃一屁股坐在麵粉袋上。
Wen right: Tao? Breathe. She has had a shock, sir. Lunch is her religion. | 阿桃？喘口氣。老伯，她受了驚。午飯是她的信仰。
Zao: It's only a meal. | 不過是一頓飯。
Tao: Only a meal! Have you ever even seen noon? | 不過是一頓飯！那你見過正午嗎？
Zao: In pictures. It looks very bright. | 畫上見過。看起來很亮。
Dun right: It is. | 是很亮。
Jin left: I could buy him a noon. I have never bought one. What does a noon cost? | 我可以替他買個正午。我還沒買過。正午怎麼賣？
Yun right: More than you've got, Little Jin. Eat your bun. | 比你的家當還多，小金子。吃你的包子。
Tao left: Mr Zao, before we leave this town, you will have lunch. I promise. | 早伯，我們離開以前，你一定會吃上午飯。我保證。
narrator hide: The old man laughed, and gave her a fourth bun for the promise. | 老人笑了，為了這句話，多給她一個包子。

chapter 2
backdrop 2
narrator: Zao's stall kept three trades: buns, noodles, and umbrellas when it rained. | 早伯的攤子做三樣生意：包子、麵，雨天加賣傘。
Zao right: Noodles first. The bamboo is dug at three, and it's in the broth by four. | 先學麵。筍丑時挖，寅時就下湯。
Tao left: Who digs it? | 誰去挖？
Zao: Whoever's youngest. It's been me for a while now. | 誰最年輕誰挖。這些年都是我。
Dun right: Me. | 我去。
narrator dim: Dun had kept the dawn watch on caravans for ten years. Three o'clock was his hour. | 大墩在商隊守過十年晨哨。丑時正是他的時辰。
Zao left: Bamboo goes on top, and only then the greens and the chilli. | 筍片先放，青菜和辣椒才能上。
Tao right: Why the bamboo first? | 為什麼筍要先放？
Zao: It got up earliest. In Dawn, that counts. | 它起得最早。在晨光鎮，這很要緊。
Tao: Then where's Wen? He's not up at all. | 那文硯呢？他根本還沒起來。
narrator: Wen came down at half past four, with his hat on back to front. | 文硯寅時過半才下樓，帽子戴反了。
Wen right: Tea. | 茶。
Tao left: Wen! Good morning! Did you sleep? Did you dream? What do you want on your noodles? | 文硯！早啊！睡得好嗎？做夢了嗎？麵要加什麼？
Wen: Tea. | 茶。
Dun right: He's borrowed my words. | 他借了我的話。
Wen: Hm. | 嗯。
Zao left: He'll do. Let him mind the money. Nobody haggles with a man who won't talk. | 他行。讓他管錢。不說話的人，沒人跟他討價還價。
narrator dim: Wen took the coins for three hours without a word, and was not a penny out. | 文硯收了三個時辰的錢，一字沒說，一文沒差。
Wen: Is it morning? Something happened. Did I speak? I fear I was curt with somebody. | 天亮了？出了什麼事？在下說話了嗎？恐怕失禮了。
narrator hide: The sun was on the roofs. Wen apologised to everyone, at length, until it set. | 太陽上了屋頂。文硯向每個人道歉，一直道到日落。

chapter 3
backdrop 12
narrator: Next morning, when the bell rang, Tao was waiting with a pot of very strong tea. | 第二天早上，鈴一響，阿桃已泡好一壺濃茶等著。
Tao left: Mr Zao! Don't go in. Stay up with us, just this once, until noon. | 早伯！別進去。就這一次，陪我們撐到正午。
Zao right: Till noon? I'll try. I've nothing against noon. | 撐到正午？我試試。我對正午沒意見。
Tao: Good. Wen, talk to him. Keep him interested. | 好。文硯，跟他聊天。別讓他無聊。
Wen right: Gladly. Sir, have you views on the eight parts of the examination essay? | 樂意之至。老伯，您對八股文的八個部分有何高見？
narrator dim: Wen had views on all eight, and on a ninth that he had invented himself. | 八個部分他都有高見，外加一個自創的第九部分。
Dun left: He's snoring. | 他在打呼。
Wen: I was coming to the best part. | 在下正要講到精彩處。
Tao left: Wake up! Mr Zao, look, a tiger! No, a lunch! | 醒醒！早伯，看，有老虎！不對，有午飯！
Zao right: Mm? I'm up. Is it noon? | 嗯？我醒著。正午了嗎？
Tao: It's not even eight. | 才辰時。
Zao: Then I'll just rest my eyes on this steamer. It's warm. | 那我靠著蒸籠歇歇眼。它暖和。
narrator dim: He slept on the steamer until two, and woke with bamboo printed on his cheek. | 他靠著蒸籠睡到未時，醒來半邊臉印著竹紋。
Yun right: You can't keep a man awake by talking at him. People have tried it on me. | 對著人說話，是不能讓人不睡的。有人對我試過。
Tao: Then how? | 那要怎樣？
Yun: You can't keep him up to noon. You'd have to keep the morning going. | 你沒法讓他撐到正午。除非讓早上一直不結束。
Tao: I can't stop the sun, Granny. Can I? | 婆婆，我攔不住太陽。攔得住嗎？
narrator hide: Granny only looked at her knee, the way other people look at a calendar. | 婆婆只看了看自己的膝蓋，就像別人看黃曆。

chapter 4
backdrop 4
narrator: In the afternoon, Dawn was not all asleep. Behind one shutter, somebody was painting. | 午後的晨光鎮並沒全睡。有扇門板後，有人在畫傘。
Wan right: Mind the wet ones, dear. The green dries by three, the white by four. | 孩子，當心濕的。青的未時乾，白的申時乾。
Tao left: You're awake! Somebody in this town is awake in the afternoon! | 你醒著！這鎮上居然有人下午醒著！
Wan: Oiled paper wants sun. I work while it shines, and go to bed when it does. | 油紙要曬太陽。日頭在我就做，日頭下山我就睡。
Tao: And do you have lunch? | 那你吃午飯嗎？
Wan: Every day, on my own, with the umbrellas. They're no talkers. | 天天吃，一個人，跟傘一起。它們不愛說話。
Wen left: Forgive me, madam. Are these the umbrellas that Mr Zao sells? | 恕在下冒昧，夫人。早伯攤上賣的，就是這些傘嗎？
Wan: They ought to be. I married him. | 當然。我嫁給他了。
narrator dim: In Dawn they were known as Old Early and Auntie Late. | 鎮上人叫他們早伯和晚姨。
Wen: Then, madam, when do you see each other? | 那麼，夫人，兩位何時見面？
Wan: At sunrise, for a minute, as he goes up and I come down. And at dusk. | 日出見一下，他上樓，我下樓。日落再見一下。
Wan: He says good night, and I say good morning. Forty-one years. | 他說晚安，我說早安。四十一年了。
Tao left: Have you never eaten together? | 你們從沒一起吃過飯？
Wan: Once, at our wedding breakfast. He fell asleep in the soup. | 一次，喜宴那天早上。他在湯裡睡著了。
Dun left: Good soup? | 湯好喝嗎？
Wan: I've no idea. I was busy fishing him out. | 不知道。我忙著把他撈出來。
Yun left: Hm. I ate standing up for three years. This one eats sitting down, with nobody. | 哼。我站著吃了三年。這位坐著吃，身邊沒人。
Tao left: Auntie Wan, I've promised him lunch. May I promise you one too? The same one? | 晚姨，我答應過他一頓午飯。也分你一份，同一頓？
Wan: You may promise. He'll sleep through it. He always does. | 你儘管答應。他會睡過去的，他一向如此。
narrator dim: She gave Tao a white umbrella for luck, and shooed them all out of her light. | 她送阿桃一把白傘討個吉利，又把他們趕出了亮處。
Tao: Wen, how do you get a sleeping man to noon? | 文硯，要怎樣把一個睡著的人送到正午？
Wen left: Short of carrying him, I cannot think. And I have thought all afternoon. | 除了扛過去，在下想不出。在下想了一下午。
Dun left: I'll carry him. | 我來扛。
narrator hide: They did not carry him. But it was agreed to keep it in reserve. | 他們沒扛他。不過大家同意，留作後備。

chapter 5
backdrop 12
narrator: Jin had been thinking. When Jin thought, it usually cost a great deal. | 金老闆一直在想事。他一想事，通常就要花大錢。
Jin left: I have found the person who rings the bell. I shall pay her not to ring it. | 我找到敲鈴的人了。我出錢叫她別敲。
Tao right: Jin! That might work! | 金老闆！這說不定行得通！
Wen right: I would not care to tell a whole street that it may not go to bed. | 在下可不想去告訴一整條街：不准睡覺。
narrator dim: The bell keeper was a small girl in a very large hat. | 敲鈴的是個小姑娘，戴著一頂大大的帽子。
Jin: She will not take my silver. She will not take my gold. She has asked for a bun. | 她不收我的銀子，也不收金子。她要一個包子。
Tao: A bun, not to ring it? | 一個包子，就不敲？
Jin: A bun, and she rings it anyway. She says she rings it so that they can sleep. | 一個包子，她照樣敲。她說敲鈴是為了讓大家去睡。
narrator: The sun came over the roofs and the bell rang. Fifty yawns went up along the street. | 太陽上了屋頂，鈴響了。整條街打出五十個呵欠。
Jin: Look at them. They are so tired. They have been up all night. | 你看他們。累成這樣。一整夜沒睡。
Jin: When I was small I kept those hours. Somebody always sent me to bed. | 我小時候也熬這種時辰。總有人趕我去睡。
Yun right: Somebody's memory is improving. | 有人的記性變好了。
Jin: I once sent forty chefs to bed without supper. I ought to write to them. | 我曾罰四十位大廚不吃晚飯就睡。該寫信給他們了。
Yun: Do. And leave the bell be. A bell isn't a lock. It only says what the sun says. | 寫吧。鈴就別管了。鈴不是鎖，它只替太陽傳話。
Tao right: Then we need the sun to say something else. | 那我們得讓太陽改口。
Wen right: Tao, I must insist on one thing. We are not moving the sun. | 阿桃，在下堅持一件事：我們不搬太陽。
Dun left: Could try. | 可以試試。
Yun right: No need. You only have to wait for a day when it stays in bed. | 不必。等它哪天賴床就行。
Tao right: Granny? What's your knee saying? | 婆婆？你的膝蓋怎麼說？
Yun right: The day after tomorrow. Before four. | 後天。寅時以前。
narrator hide: Tao began to plan the biggest lunch that Dawn had never had. | 阿桃開始籌劃一頓晨光鎮從沒吃過的大午飯。

chapter 6
backdrop 2
narrator: On the night before the rain, nobody at the stall went to bed at all. | 下雨前一晚，攤子裡沒有一個人去睡。
Tao left: Here's the plan. If there's no sun on the roofs, there's no bell. | 計畫是這樣：屋頂上沒太陽，就沒有鈴。
Tao: No bell, no shutters. Mr Zao never stops before the bell. He's too proud. | 沒鈴就不收攤。早伯不聽到鈴不收，他太要強了。
Yun right: He is. I like him. Go on. | 是要強。我喜歡他。說下去。
Tao: So we keep the street busy till noon. And then, lunch! | 所以我們讓這條街一直忙到正午。然後，吃午飯！
Wen right: Busy with what? On a wet morning, nobody comes out for a bun. | 忙什麼呢？下雨的早上，沒人出門買包子。
Tao: They come out for an umbrella. Auntie Wan has painted two hundred. | 會出門買傘。晚姨畫了兩百把。
Wen: Then I shall need a great deal of change. | 那在下得備很多零錢。
Dun left: Bamboo's dug. Three baskets. | 筍挖好了。三籮。
Tao left: And a table? Lunch wants a table. There isn't a single one in Dawn. | 那桌子呢？午飯要有桌子。晨光鎮一張也沒有。
Jin right: I have rented every shutter in the street. | 我把整條街的門板都租下了。
Tao: You've what? | 你什麼？
Jin: Only for the day. A shutter on two stools is a table. Forty shutters is a banquet. | 只租一天。門板架兩張凳就是桌，四十塊就是宴席。
Yun left: Little Jin, that's the first sensible thing you've bought in thirty years. | 小金子，這是你三十年來花得最像樣的錢。
Jin: I know. It feels most peculiar. | 我知道。感覺怪極了。
narrator dim: At three o'clock Granny went out, sniffed the dark, and rubbed her knee. | 丑時，婆婆出門聞了聞夜色，揉了揉膝蓋。
Yun: Well, don't stand there. Fetch the umbrellas. | 還站著做什麼？去拿傘。
narrator hide: The first drop fell on the back of Wen's neck, and he thanked it. | 第一滴雨落在文硯後頸上，他向它道了謝。

chapter 7
backdrop 24
narrator: It rained on the roofs, so that no sun could find them, and it rained on the bell. | 雨落在屋頂上，太陽找不著它們；雨也落在鈴上。
Wan right: Umbrellas! Green or white! Good for this rain, and the next! | 賣傘！青的白的！這場雨保用，下一場也保用！
Tao left: Auntie Wan, it's only four. You should be asleep. | 晚姨，才寅時。你該在睡覺。
Wan: I've never once seen him at work. Forty-one years. I wanted a look. | 我從沒見過他幹活的樣子。四十一年了。想來看看。
narrator dim: Umbrellas went out faster than buns, and the buns went out under umbrellas. | 傘賣得比包子快，包子又被人撐著傘帶走。
Zao left: My bones say it's bedtime. | 我的骨頭說該睡了。
Tao right: No bell, Mr Zao. Not yet. | 還沒敲鈴，早伯。還沒。
Zao: Then the shutters stay up. I've never once shut before the bell. | 那門板就不放。我從沒在鈴響前收過攤。
narrator dim: At eight he yawned. At nine he made a bun with nineteen pleats, and was too tired to mind. | 辰時他打起呵欠。巳時捏出十九褶，累得顧不上了。
Wen left: Sir! Are you familiar with the eight parts of the examination essay? | 老伯！您知道八股文的八個部分嗎？
Dun right: Not that. | 別講那個。
Yun right: Give him something for his hands. Zao, count my pleats. | 給他點手上的活。早伯，數數我的褶。
narrator dim: Granny had not pleated a bun in three years. She made eighteen pleats, then twenty. | 婆婆三年沒捏包子了。她先捏十八褶，再捏二十褶。
Zao left: Twenty! Nobody does twenty! Madam, that's showing off. | 二十褶！沒人捏得出二十褶！老夫人，這是賣弄。
Yun: Of course it is. Stay awake, and I'll show you twenty-two. | 當然是。撐著別睡，我捏二十二褶給你看。
narrator dim: Ten o'clock went by, then eleven. The rain went on, and so did the pleats. | 巳時過去，午時將近。雨沒停，褶子也沒停。
Jin right: The shutters are laid. There are stools for sixty, and two for Dun. | 門板擺好了。凳子備了六十張，大墩另有兩張。
Tao right: Auntie Wan! Put the umbrellas down. Come and sit with your husband. | 晚姨！把傘放下。來坐你丈夫旁邊。
Wan right: Sit? In the middle of the day? | 坐？大白天的？
Zao: Wan? In broad daylight? So that's what you look like. | 阿晚？大白天的？原來你是這個樣子。
narrator hide: Somewhere above the clouds the sun reached the top of the sky, and nobody saw it. | 雲層上面，太陽爬到了天頂，誰也沒看見。

chapter 8
backdrop goods 13
narrator hide: At noon, in the rain, Dawn sat down to lunch for the first time in its life. | 正午，雨中，晨光鎮這輩子頭一回坐下來吃午飯。
backdrop 24
Tao left: Bamboo noodles, buns with the broth inside, and green umbrellas over all of it! | 筍片麵、灌湯包，上頭撐滿青色的傘！
Zao right: So this is lunch. It's like breakfast, only everybody's sitting down. | 原來這就是午飯。跟早飯差不多，只是大家都坐著。
Tao: And nobody's in a hurry. That's the whole trick. | 而且誰也不趕。秘訣就這樣。
Wan left: He's holding my hand under the table. In the daytime. At his age! | 他在桌底下牽我的手。大白天的。一把年紀了！
Zao: I wanted to see if it was the same hand. It is. | 我想看看是不是同一隻手。是的。
narrator dim: Along the shutters, people who had only ever said good morning began to say other things. | 沿著門板，只互道過早安的人，開始說起別的話。
Wen right: Madam Yun, you are sitting down. At a table. With people enjoying themselves. | 雲婆婆，您坐下了。在桌前。跟吃得開心的人一起。
Yun left: Nobody's looking at me. They're all looking at the rain. It's very restful. | 沒人看我。大家都在看雨。清靜得很。
Tao right: Pass your bowl, Granny. More bamboo? | 婆婆，碗遞過來。再來點筍？
Yun: Bamboo first, then the greens. I know the rules of this town. | 先筍後菜。這鎮的規矩我懂。
Jin right: Forty doors, and not one shoe. | 四十扇門，沒有一隻鞋。
narrator dim: At one o'clock Zao's chin sank onto his chest, very slowly, like a sunset. | 未時，早伯的下巴慢慢垂到胸口，像夕陽落山。
Wan left: Let him be. He's seen noon. He can dream about it now. | 隨他睡吧。他見過正午了，現在可以夢它了。
Tao right: Will he do it again, do you think? | 你想，他還會再來嗎？
Wan: Every wet day. He's saying so in his sleep. Listen. | 每個雨天都來。他說夢話這麼說的。你聽。
Zao right aside: Lunch... on a wet day... with Wan... | 午飯……下雨天……和阿晚……
Tao right: I kept it, Granny. A whole lunch. | 婆婆，我做到了。整整一頓午飯。
Yun left: You did. You'd keep a promise if you'd made it to a stone. | 你做到了。就算是答應石頭，你也會守信。
narrator hide: The rain stopped at two. By then, nobody in Dawn was in any hurry to notice. | 雨到未時才停。那時，晨光鎮誰也不急著發現。

chapter 9
backdrop 12
narrator: They left Dawn at four the next morning, which was the only polite time. | 第二天寅時，他們告別晨光鎮。這時辰最有禮貌。
Zao right: A dozen buns for the road. Eighteen pleats each. I counted twice. | 一打包子帶著路上吃。每個十八褶，我數了兩遍。
Yun left: I'll count them again. Don't take it personally. | 我會再數一遍。別往心裡去。
Wan right: And an umbrella. It's the sea where you're going. It'll be wet. | 還有一把傘。你們要去海邊，會濕的。
Wan: And on wet days now, the bell rings twice. Once for bed, and once for lunch. | 往後下雨天，鈴敲兩回：一回睡覺，一回午飯。
Tao left: That's the best rule I've ever heard. Wen, write it down. | 這是我聽過最好的規矩。文硯，記下來。
Wen right: Mm. | 嗯。
Dun left: He'll write it after sunrise. | 太陽出來他才會寫。
backdrop 6
narrator: The road climbed out of the valley. The sun came up behind them, and Wen woke up. | 路爬出山谷。太陽在身後升起，文硯醒了。
Wen right: Good morning! Where are we? How long have I been walking? Did I say goodbye properly? | 早安！這是哪裡？在下走多久了？有好好道別嗎？
Tao left: You said "Mm". They were very touched. | 你說了「嗯」。他們很感動。
Jin right: I have written to my forty chefs. I have told them to go to bed. | 我給四十位大廚寫了信，叫他們去睡覺。
Yun right: Stop. The wind has changed. My knee's gone all peculiar. | 停。風變了。我的膝蓋怪怪的。
Tao: It's salt, Granny! I can smell it. The wind's got salt in it! | 是鹽味，婆婆！我聞到了。連風都是鹹的！
Dun left: One more hill. | 再一座山。
Yun: One more hill, and one bag of salt. Then you can all stop following me. | 再一座山，一袋鹽。然後你們都不用再跟著我了。
Tao left: We'll see. I've got a good warm coat. | 那可難說。我有一件好的暖外套。
narrator hide: They ate Zao's buns on the way up. Granny counted every pleat, and found nothing to say. | 路上吃了早伯的包子。婆婆數遍每道褶，挑不出錯。
