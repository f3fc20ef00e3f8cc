# Ember: Granny is found.
story 10

chapter 0
backdrop 16
narrator: They came up the pass in single file, wearing the tablecloths. | 他們排成一列走上山口，身上裹著桌布。
Wen left: I c-cannot say that we were not w-warned. | 在、在下不能說沒、沒人警告過我們。
Jin right: I would give twenty restaurants for a sock. | 誰給我一隻襪子，我送他二十家酒樓。
Dun left: Light ahead. | 前面有光。
backdrop 1
narrator: The Ember House had a fire in every table. They thawed in order of size. | 炭火堂每張桌子裡都有火。他們按個頭大小依次解凍。
Tao right: Hot pot! Everyone cooks their own. There's no chef at all. | 火鍋！人人自己煮，根本沒有廚師。
Wen: That would be the attraction. They want someone to slice and to mind the broth. | 這正是賣點。他們在招人切肉和看湯。
Tao: Have they seen an old lady? | 他們見過一位老太太嗎？
Wen: Only the one who washes up. She says that she has never cooked in her life. | 只有洗碗的那位。她說自己這輩子沒做過菜。
Dun right: This plate's very clean. | 這盤子好乾淨。
Jin left: Let me see. Rim first, then the back, and dried with a twist. I was taught that. | 我看看。先洗邊，再洗背，一扭擦乾。有人教過我。
Tao: So was I. | 也有人教過我。
narrator dim: From behind the scullery door came a clatter, and a voice. | 洗碗間的門後，傳來一陣碰撞聲，還有人聲。
Yun right alone aside: Who has put a greasy ladle in with my cups? Were you raised in a ditch? | 誰把油勺子丟進我的杯子堆裡？水溝裡長大的嗎？
Tao left alone: I've thought for a thousand miles what I'd say. It's all gone. | 一千里路上，我想好了要說什麼。現在全忘了。
Wen right: Take the job. It may come back. | 先接下這份活。也許會想起來。
Tao: Yes. I'll just slice some things first. | 好。我先切點東西。
narrator hide: She sliced mutton until it was possible to read through it. | 她切的羊肉，薄得能隔著它看書。

chapter 1
backdrop 2
narrator: On the third day, a plate came back to the kitchen with somebody behind it. | 第三天，一個盤子退回了廚房，後面跟著一個人。
Yun right: Who cut this? It's with the grain at one end. I only ever knew one child who... | 誰切的？這頭是順紋切的。我只認識一個孩子會……
Tao left: Hello, Granny. | 婆婆，是我。
narrator dim: The plate did not fall. Granny had never dropped a plate, and did not start now. | 盤子沒有掉。婆婆從沒摔過盤子，現在也不會。
Yun: Where's your coat? | 你的外套呢？
Tao: It was the last word! You put it LAST! | 那是最後一個字！你把它放在「最後」！
Yun: You're taller. I guessed you would be. | 你長高了。我就猜到你會長高。
Tao: You got it exactly. | 你猜得分毫不差。
Yun: Of course I did. Who's the wardrobe? | 那當然。這個衣櫃是誰？
Dun left: Dun. | 大墩。
Wen right: And Wen, madam. I have long admired your use of suspense. | 在下文硯，老夫人。您留懸念的功夫，在下佩服已久。
Yun left: Well, you've seen me. I'm quite well. I haven't found the salt yet, so you can run along. | 好啦，見過了。我好得很。鹽還沒找到，你們回去吧。
Tao right: Granny, I know. I know about the peach, and the skewers, and everything. | 婆婆，我知道了。桃子、串串，我全都知道了。
Yun: That doctor! | 那個大夫！
Tao: She didn't say a word. I worked it out. Come home. | 她一個字也沒說。是我自己猜到的。回家吧。
Yun: To do what? Sit in the corner, and be told that the soup is lovely? | 回去做什麼？坐在角落，聽人說湯很好喝？
Tao: I'm sorry about the soup. | 那碗湯，對不起。
Yun: I sent you round the best cooks alive so that you wouldn't need me. Did it work? | 我讓你拜遍天下名廚，好讓你不再需要我。成了嗎？
Tao: I... I can cook, yes. But... | 我……我會做菜了，是。可是……
Yun: Then that's that. | 那就這樣了。
narrator hide: The scullery door shut. A moment later it opened, and a coat flew out. | 洗碗間的門關上了。片刻後又打開，飛出一件外套。

chapter 2
backdrop 3
narrator: That night Tao sat down with her back against the scullery door. | 那晚，阿桃背靠著洗碗間的門坐下。
Tao left: I'm not talking to you. I'm just sitting. It's a good coat. | 我不是在跟你說話。我只是坐著。外套很好。
Tao: Qing and Hong rubbed out the line. | 青嬸和洪叔把那道線擦掉了。
narrator dim: There was silence, and the sound of a cup being dried. | 一片沉默，只有擦杯子的聲音。
Tao: Lu asked the captain. | 老鷺向船長開口了。
Yun right aside: He never. | 他才不會。
Tao: In four seconds. And Madam Shu says she misses arguing. | 一口氣就問了。舒夫人說，她想念跟你吵架。
Yun aside: She stews her leaves. What about that child with the table? | 她泡茶總泡過頭。那個有張長桌的孩子呢？
Tao: Fat. And Flea's got shoes, and Yan opened the Gate. | 胖了。小跳蚤有鞋了，嚴門官也開了城門。
Yun aside: I only sent you to learn the recipes. I didn't say meddle. | 我只叫你去學菜，沒叫你去管閒事。
Tao: You picked nine people who were stuck, Granny. | 婆婆，你挑的九個人，都被困住了。
Yun aside: Everybody's stuck. I picked nine who could cook. | 人人都被困著。我挑的是九個會做菜的。
Tao: What do you eat, now? | 你現在都吃什麼？
Yun aside: Rice. Standing up. It's like posting letters. | 白飯。站著吃。像往信箱裡塞信。
Tao: On your own? | 一個人吃？
Yun aside: I won't sit with people enjoying themselves. I make them careful. | 我不跟吃得開心的人同桌。我一坐，他們就拘謹了。
Tao: That makes ten, then. | 那就是第十個了。
Yun aside: Ten what? | 第十個什麼？
Tao: Nothing. Good night. | 沒什麼。晚安。
narrator hide: The same cup went on being dried for a long time. | 同一只杯子，擦了很久很久。

chapter 3
backdrop 1
narrator: In the morning, ten blue bowls were waiting in the washing-up. | 早上，十只藍碗擺在待洗的碗堆裡。
Yun right: This one's been used for bailing. And there's been a bird in this! | 這只被拿去舀過船裡的水。這只還住過鳥！
Dun left: Three. | 三隻。
Yun: My wedding set. I suppose you thought it was clever, carrying them all that way. | 我的嫁妝碗。一路扛著走，你們以為很聰明是吧。
Wen left: May I ask, as an editor, why you did not simply write a note? | 容在下以編者身分請教：您為何不直接寫張字條？
Yun: She'd have read it and come straight here, and learned nothing. | 她讀了就會直奔這裡，什麼也學不到。
Wen: And if she had stopped at "Do not follow me"? | 要是她讀到「千萬別跟著我」就停下了呢？
Yun: What do you mean? Why would she stop there? | 什麼意思？她為什麼會停在那裡？
Wen: It was eleven weeks between "me" and "without", madam. | 老夫人，從「我」到「除非」，隔了十一週。
Dun right: She went off her food. | 她吃不下飯。
narrator dim: Granny counted along the bowls with her finger. Then she counted again. | 婆婆用手指沿著碗數了一遍，又數了一遍。
Yun left: Oh, my stars. I never thought where it broke. Off her food? Tao? | 老天爺。我從沒想過會斷在哪裡。阿桃吃不下飯？
Wen right: She came on anyway. | 她還是跟來了。
Yun: The silly, stubborn, pig-headed... Where does she get it? | 這個傻丫頭，死心眼，牛脾氣……跟誰學的？
Dun: Mystery. | 是個謎。
Yun: Don't you be wry at me, young man. Is she eating now? | 年輕人，少跟我耍嘴皮。她現在吃飯嗎？
Wen: You could come and see. She has lunch at noon, at a table. | 您可以來看看。她中午坐在桌前吃午飯。
narrator hide: Granny said that she was busy. But the door stayed open an inch. | 婆婆說她很忙。可那扇門留了一寸縫。

chapter 4
backdrop 2
narrator: Jin had been hiding behind the cabbages for a week. | 金老闆在白菜堆後面躲了一週。
Yun right: Little Jin, I can see your stomach. Come out. | 小金子，我看見你的肚子了。出來。
Jin left: Madam, you will not remember me. I have forty restaurants. | 老夫人，您不會記得我的。我有四十家酒樓。
Yun: Are you wearing a vest? | 你穿背心了沒有？
Jin: ...No. | ……沒有。
Yun: What's that behind your back? | 你背後藏著什麼？
Jin: It is nothing. It's a flatbread. I know that you can't... I burnt it all over. | 沒什麼，是個燒餅。我知道您嚐不……我整個烤焦了。
narrator dim: She knocked on it. She broke it by her ear, and looked at the crumb. | 她敲了敲，在耳邊掰開，看了看裡頭的瓤。
Yun: Who did the kneading? | 誰揉的麵？
Jin: I did. I came to steal your secret, and I'm sorry, and I'm hungry. | 我揉的。我是來偷您秘方的。對不起，我餓了。
Yun: There's no secret, you silly boy. You were thin, and I was fond of you. | 哪有什麼秘方，傻孩子。你那時瘦，我疼你。
Jin: Yes. That is the secret. I have had it explained. | 是。那就是秘方。有人跟我講過了。
narrator dim: She ate it to the last black crumb. It was very noisy. | 她吃到最後一粒焦屑，吃得喀滋作響。
Yun: Well. | 還行。
narrator hide: Jin walked out into the snow and lay down in it, perfectly happy. | 金老闆走進雪地裡躺下，心滿意足。

chapter 5
backdrop 2
narrator: Tao could not wait. She made all four lessons at once, and carried them in. | 阿桃等不及了。她把四課一口氣全做了，端了進去。
Tao left: Listen to this! Now smell that! Now watch the cabbage! | 聽這個！再聞那個！再看白菜！
Yun right: What is all this? Why is my dinner doing tricks? | 這是做什麼？我的晚飯怎麼在耍把戲？
Tao: It's the other doors, Granny. You don't need to taste it! | 婆婆，這是另外幾扇門。不用嚐也行！
Yun: You've been at that monk. | 你去找過那個和尚了。
Tao: Just try. We'll all stand here and watch. | 試試嘛。我們都站在這裡看著。
narrator dim: Four faces leaned in hopefully. Granny put down her spoon. | 四張臉滿懷希望地湊過來。婆婆放下了湯匙。
Yun: I was the best cook in three provinces. I won't be fed like a sick parrot. | 我是三省第一的廚子。我不要像隻病鸚鵡一樣被人餵。
Tao: I didn't mean... | 我不是那個意思……
Yun: It's very clever, and I'm obliged to you. Take it away. | 很聰明，我領情了。端走吧。
backdrop 16
Tao: I did everything he taught me. | 他教的，我全做了。
Wen right: It was a little like the radish swan. | 有點像那隻蘿蔔天鵝。
Tao: I stood behind her. At a respectful distance. Oh, I'm cook number forty-two! | 我恭恭敬敬站在她身後。喔，我是第四十二位廚子！
Dun right: Forgot the roof. | 忘了屋頂。
Tao: I made it all for her. She's never once sat down to a meal that was about her. | 全都是為她做的。可她從來不吃圍著自己轉的飯。
Wen: What does she like a meal to be about? | 那她喜歡飯桌圍著什麼轉？
Tao: Other people doing it wrong. | 別人做錯事。
narrator hide: She stood quite still, while the snow piled up on an idea. | 她一動不動地站著，雪在一個主意上越積越厚。

chapter 6
backdrop 3
narrator: Tao needed a great many people who could be relied on to do it wrong. | 阿桃需要一大群靠得住會做錯的人。
Tao left: Everyone who had a bowl. Here, by New Year's Eve, with something for the pot. | 每個收過碗的人。除夕前到這裡，各帶一樣下鍋的東西。
Wen right: That is nine towns in twelve days. The ox cannot do it. | 十二天跑九個鎮。牛車辦不到。
Jin left: I cannot buy anything that fast. I have asked. | 這麼快的東西，我買不到。我問過了。
Dun right: Dust. | 塵土。
Wen left: In the snow? Oh no. | 下雪天也有？不會吧。
Lark right: Hello! Is this the lighthouse? It's high enough! | 你好！這裡是燈塔嗎？夠高了！
Tao: Lark, these have to get there. Really get there, on time. It's for Granny. | 雲雀，這些信一定要送到，準時送到。是為了婆婆。
Lark: Oh. Then you'd better ask someone else. I do know, you know. That I'm no good. | 喔。那你最好找別人。我知道的，我不中用。
Tao: You found Lan's parents. You've found us five times. | 你找到了蘭小姐的爹娘。你還找到我們五次。
Lark: Only by accident. I always end up exactly where I'm not going. | 都是碰巧。我總是剛好到了我不打算去的地方。
Wen: Always? Without exception? | 總是？從無例外？
Lark: Never missed. | 從沒失手。
Wen: Then it is a method! Miss Lark, on no account take this to Willow. | 那就是個法子！雲雀姑娘，這封千萬別送到柳下居。
Lark: Not Willow. Right. | 不去柳下居。好。
Wen: Keep well away from Ferry, Canal and Bridge. Here is a list of places to avoid. | 渡口、運河、石橋都離遠點。這是不要去的地方清單。
Lark: I'll do my very best! | 我一定盡力！
narrator dim: She shot off the mountain like a dropped plate. | 她像一只失手的盤子，從山上飛了下去。
Jin: Will that work? | 這樣行嗎？
Wen right: She was in Willow before you finished asking. | 你話還沒問完，她已經到柳下居了。

chapter 7
backdrop 16
narrator: New Year's Eve came, and the pass was empty. Then somebody was heard arguing. | 除夕到了，山口空無一人。接著傳來了吵架聲。
Qing right: I said left at the pine. We've brought the clear broth. | 我說了松樹那裡左轉。我們帶了清湯。
Hong left: And the red! I've been crying since the foothills! | 還有紅湯！我從山腳一路哭上來！
Yu right: Fish! We stopped twice on the way, just to look at things! | 魚！我們路上停了兩次，就為了看風景！
Shu left: Tea. Wen, you were quite right about the onions. | 茶。文硯，洋蔥那件事你說得對。
Dou right: I brought the tofu. And, um, they wouldn't stay behind. | 我帶了豆腐。還有，呃，牠們不肯留在家。
Honk left: HONK. | 嘎！
Dun right: Ma'am. They've grown. | 將軍。小的長大了。
Lan left: I grew these greens myself! In dirt! Fu's carrying Mother! | 這菜是我自己種的！種在泥裡！福管家揹著我娘！
Flea right: Meatballs. Nearly round. Madam Shen's had the tooth out, and she's a lamb. | 肉丸，差不多圓。會長拔了牙，現在乖得像綿羊。
Yan left: I am on leave. I have a form for it, but I did not bring it! | 本官在休假。有文書為證，但我沒帶！
Ma right: Green pepper. I'm not here. I never leave the Alley. | 青椒。我不在這裡。我從不離開巷子。
Kong left: I have brought some hot water. It has been a long way, and is now a different lesson. | 我帶了熱水。走了這麼遠，如今是另一課了。
Tao right: You all came. But there's one thing missing, and it's too far. | 你們全來了。可還缺一樣，而且太遠了。
Cat left: If you mean this jar, I have sat on it for a thousand miles. The ox is a bore. | 若你說的是這罈酒，我坐著它走了一千里。牛很無趣。
Tao: You left the inn? | 你離開客棧了？
Cat: The mice are minding it. Where is the old woman? She owes me three years of chin. | 老鼠在看店。老太婆呢？她欠我三年的搔下巴。
Tao: In the scullery. Now listen, everyone. Nobody is to be careful. | 在洗碗間。大家聽好了，誰都不許小心。
narrator hide: They assured her that it would be no trouble. | 大家都向她保證，這一點也不難。

chapter 8
backdrop 1
narrator: The noise reached the scullery at six. Granny bore it until five past. | 吵鬧聲在酉時傳進洗碗間。婆婆忍了不到一盞茶。
Jin left: I shall put all the tofu in first, and stir it hard! | 我要先把豆腐全倒進去，使勁攪！
Hong right: Fish for half an hour, I always say! | 魚要煮半個時辰，我一向這麼說！
Yun right: HALF AN HOUR? Give me that! Move! Who's been let near this pot? | 半個時辰？給我！讓開！誰讓你們碰這鍋的？
Tao left: We can't seem to manage, Granny. There's a stool, if you need to reach. | 婆婆，我們好像弄不來。搆不著的話，這裡有凳子。
Yun: Mutton, eight dips. Listen to it, it tells you. Shu, that tea's stewed. | 羊肉涮八下，聽它的聲音。舒家的，那茶泡過頭了。
Shu left: It is not. How I have missed you. | 才沒有。我好想你。
backdrop goods 9
narrator hide: It roared and steamed, red on one side and clear on the other, with no line between. | 鍋裡翻滾冒煙，一邊紅，一邊清，中間沒有線。
backdrop 1
narrator: Things kept arriving in Granny's bowl. She was far too busy to notice eating them. | 婆婆碗裡的菜不斷添上。她忙得沒發現自己在吃。
Yun: That one bounced. And what's this green devil? My lips are ringing like a bell! | 這個會彈。這青色的小鬼是什麼？我的嘴唇像鐘一樣響！
Lan left: Can I have a bit of yours? It's better out of other people's. | 能分我一點你的嗎？別人碗裡的比較好吃。
Yun: So it is. Who told you that? Pass the soft one again. | 可不是。誰教你的？軟的那個再遞過來。
Wen left aside: Fourth bowl. I am not counting. It is the fourth. | 第四碗。在下沒在數。是第四碗。
Yun: Tao. This was a trick. | 阿桃。這是個圈套。
Tao: Yes, Granny. How is it? | 是的，婆婆。好吃嗎？
Yun: I can't taste a thing. It's delicious. | 我什麼也嚐不出來。好吃極了。
narrator hide: Her ears stayed exactly the colour they were. | 她的耳朵，一點也沒紅。

chapter 9
backdrop 3
narrator: Near midnight, Tao set the last jar on the table, and broke the seal. | 快到子時，阿桃把最後一罈酒放上桌，揭開了封泥。
Yun right: That was for your wedding. | 那是留給你出嫁的。
Tao left: I'd rather have it now, with everybody. Put your nose right in. | 我寧願現在喝，跟大家一起。鼻子湊近點。
Yun: It's no use, child, I can't... Wet clay. It was raining. I had you in my other arm. | 沒用的，孩子……濕泥。那天下雨，我一手抱著你。
Tao: You can smell it? | 你聞得到？
Yun: No. Nearly. You were purple, and you bit me. Best day I ever had. | 沒有。差不多。你紫紫的，還咬我。我最好的一天。
narrator dim: They filled the ten blue bowls, and every cup in the house. | 他們斟滿了十只藍碗，還有店裡每一只杯子。
Yun: I thought I'd nothing left to give you. | 我以為，我再沒什麼能給你了。
Tao: I didn't come to be given anything. I'm just glad to see you. | 我不是來要東西的。我只是見到你就高興。
Yun: Hm. That's good. Who said that? | 嗯。說得好。誰說的？
Tao: Some old woman. Will you come home now? | 一個老太太。現在肯回家了嗎？
Yun: Certainly not. I said I was going for salt, and I won't be made a liar. | 當然不。我說了去買鹽，可不能讓我變成騙子。
Wen left: The sea is four towns off. Lake, Lotus, Dawn and Harbor. It is ruinous. | 海還隔四個鎮：湖心、荷香、晨光、海港。足以破產。
Dun right: Packed already. | 行李打包好了。
Cat left: I shall expect fish. | 我要吃魚。
narrator hide: Outside, the new year came over the mountains. Everyone had a coat. | 屋外，新年翻過了群山。人人都有外套。
