# Garden: a cook who has lost heart, and an heiress who eats alone.
story 5

chapter 0
backdrop 6
narrator: For three days Tao walked behind the others, and did not ask what was for lunch. | 一連三天，阿桃走在最後，也不問午飯吃什麼。
Tao left: We should turn round. She doesn't want me. | 我們回頭吧。她不要我跟。
Wen right: We have four coins. We can afford to turn round, but not to go anywhere. | 我們只剩四文。原地轉身付得起，上路可不夠。
Dun left: Big house. Sign says "Cook wanted". | 大宅子。告示寫「徵廚子」。
Wen: It says "Another cook wanted". | 寫的是「再徵廚子」。
Tao: Fine. One month, for the fare home. | 好吧。做一個月，掙回家的路費。
backdrop 11
narrator: The garden had nine ponds, a thousand peach trees, and no footprints. | 園裡有九口池塘、一千棵桃樹，卻沒有一個腳印。
Fu right: I am Fu, the steward. You will be cook number forty-one. | 我是福管家。您是第四十一位廚子。
Wen left: What became of the other forty? | 另外四十位呢？
Fu: They wept, sir, chiefly. Miss Lan does not eat. | 先生，大多哭著走了。蘭小姐不吃飯。
Dun: At all? | 完全不吃？
Fu: A biscuit, when she believes herself unobserved. | 以為沒人看見時，吃塊餅乾。
Tao: How old is she? | 她幾歲？
Fu: Eight. The master and mistress are at sea, buying silk. They send presents. | 八歲。老爺夫人出海買絲綢去了，常寄禮物回來。
Wen: How long have they been gone? | 他們走了多久？
Fu: Two rooms of presents, sir. | 先生，禮物堆滿兩間屋了。
Lan left: Is that the new one? She looks as if she's been crying already. | 那是新來的？看起來已經哭過了。
Tao right: It saves time. | 省得待會兒再哭。
Lan: I shan't like anything you make. | 你做什麼我都不會喜歡。
Tao: I don't suppose I will either. | 我想我也不會。
Lan: Oh. They usually say, "We'll see about that, poppet." | 喔。他們通常會說：「走著瞧，小乖乖。」
narrator hide: Miss Lan watched her all the way to the kitchen, with the beginnings of interest. | 蘭小姐一路看著她走進廚房，有了點興趣。

chapter 1
backdrop 2
narrator: Tao poached a chicken. She did everything right, and did not hum once. | 阿桃做了白切雞。樣樣做得對，卻一聲也沒哼。
Wen left: Skin like silk. Ginger and spring onion. It is flawless. | 皮滑如絲，配薑蔥。無可挑剔。
Dun right: Tastes sad. | 吃著難過。
Tao left: It's a chicken, Dun. It's had a bad day. | 大墩，這是雞。牠今天過得不好。
backdrop 1
narrator: The dish went in under a silver cover, and came out under the same one. | 菜蓋著銀罩送進去，又蓋著同一個銀罩送出來。
Fu right: Miss Lan says no, thank you. | 蘭小姐說：不用了，謝謝。
Tao: Did she try it? | 她嚐了嗎？
Fu: She looked at it. It is further than number thirty got. | 她看了一眼。第三十位還沒這個待遇。
Tao: What did number thirty make? | 第三十位做了什麼？
Fu: A swan, miss, out of radishes. It flapped. | 姑娘，是蘿蔔雕的天鵝，翅膀還會拍。
Wen: And what happens to all this food? | 那這些菜怎麼處理？
Fu: It is thrown away. The rules of the house forbid the staff to touch it. | 倒掉。府上規矩，下人不准碰。
Tao: Thrown away? A whole chicken? | 倒掉？一整隻雞？
Dun aside: There she is. | 這才是她。
Tao: Open the back gate. Anyone who's passing eats. Is there a rule against that? | 開後門，路過的人都來吃。有規矩不准嗎？
Fu: Nobody has ever imagined it, miss. So, no. | 姑娘，從沒人想過這種事。所以沒有。
narrator dim: By evening, the back gate was the best restaurant in Garden. | 到了傍晚，後門成了後園軒最好的飯館。
narrator hide: High up in the house, a curtain moved. | 宅子高處，一幅窗簾動了一下。

chapter 2
backdrop 11
narrator: A reward had been posted for anyone who could make Miss Lan finish a meal. | 府上貼出賞格：誰能讓蘭小姐吃完一頓飯，重賞。
Jin right: Children are simple. One merely finds the most expensive thing. | 小孩子簡單得很，找最貴的東西就是了。
Tao left: Hello, Jin. You can stop following us. There's no secret, and we're going home. | 金老闆，別跟了。沒有秘方，我們要回家了。
Jin: Going home? You can't. What would I do all day? | 回家？不行。那我整天做什麼？
Fu left: Mr Jin, miss, with an abalone. | 小姐，金老爺帶著鮑魚來了。
Jin: Dried for ten years! Simmered for seven days! It has its own passport! | 曬了十年！燉了七天！它有自己的通關文牒！
Lan left: It looks like an ear. | 看起來像耳朵。
Jin: It cost as much as a horse. | 它跟一匹馬一樣貴。
Lan: I've got a horse. I don't eat that either. | 我有一匹馬。我也不吃牠。
Jin: Come, come. When I was your age I'd have given anything for such a dinner. | 好了。我像你這麼大時，這頓飯拿什麼我都肯換。
Lan: What did you have? | 那你吃什麼？
Jin: The crusts off other people's plates. In a warm kitchen, with somebody scolding. | 別人盤裡剩的餅邊。在暖和的廚房裡，有人罵著。
Lan: Was it nice? | 好吃嗎？
Jin: It was the best... It was most unhygienic. Good day. | 那是最好的……那非常不衛生。告辭。
Tao: Jin, you've left your ear. | 金老闆，你的耳朵忘了拿。
Jin: Slice it thin, for the gate. Don't say it was me. | 切薄片，給後門的人。別說是我給的。
narrator dim: That night a road mender ate abalone, and said it was nearly as good as mushroom. | 那晚，修路工吃了鮑魚，說幾乎跟香菇一樣好吃。
narrator hide: Tao almost laughed. It took her by surprise. | 阿桃差點笑出來，連自己都吃了一驚。

chapter 3
backdrop 1
narrator: Dun carried in the dinner himself, and was gone for some time. | 大墩親自送晚飯進去，去了好一陣子。
Dun left: Long table. | 長桌。
Wen right: How long? | 多長？
Dun: Soup was cold when I got there. | 走到時湯都涼了。
narrator dim: Tao went to see. It had sixty chairs, and a cushion on one. | 阿桃去看。桌邊六十把椅子，只有一把放著墊子。
Lan right: You're not supposed to come in. You'll have to shout. | 你不該進來的。要說話得用喊的。
Tao left: WHO SITS IN THE OTHERS? | 其他的椅子誰坐——？
Lan: Father's is the far one. I think. I can't really see it. | 最遠那把是爹爹的。大概吧，我看不太清楚。
Tao: Doesn't Fu eat with you? | 福管家不陪你吃嗎？
Fu right: I stand behind Miss Lan, miss, at a respectful distance. | 姑娘，我站在小姐身後，保持恭敬的距離。
Lan left: I can hear myself chew. It goes all round the room and comes back. | 我聽得見自己嚼東西，繞屋子一圈又傳回來。
Tao right: That's horrible. | 好可怕。
Lan: It's rosewood. | 那是紫檀木的。
backdrop 2
Tao: Forty cooks, and they all thought it was the food. | 四十個廚子，都以為是菜的問題。
Wen left: You have a diagnosis? | 你有診斷了？
Tao: It's none of my business. I've given up interfering. | 不關我的事。我不再多管閒事了。
narrator hide: She then chopped a cabbage in a very interfering way. | 接著她切白菜的樣子，非常多管閒事。

chapter 4
backdrop 11
narrator: A new customer joined the queue at the gate. It wore a flour sack and silk slippers. | 後門隊伍裡來了個新客人，披著麵粉袋，腳穿絲鞋。
Lan right: Good evening. I am a poor orphan. | 晚上好。我是個可憐的孤兒。
Dun left: Get a lot of those. Had a peasant once. | 常有這種客人。還來過個貧苦農夫。
Lan: I don't want any food. I only want to know why they're all so noisy. | 我不要吃的。我只想知道他們為什麼這麼吵。
Wen left: The carter is telling the story of his knee. It improves nightly. | 車夫在講他膝蓋的故事，每晚都更精彩。
Lan: That woman took something out of that man's bowl! | 那個女人從那個男人碗裡夾東西！
Tao left: That's his wife. It tastes better out of his. | 那是他老婆。從他碗裡夾的比較好吃。
Lan: Does it? Why? | 真的？為什麼？
Tao: Nobody knows. Budge up, orphan, you're blocking the bench. | 沒人知道。孤兒，挪一挪，你擋著板凳了。
narrator dim: She was wedged between a washerwoman and Dun. Somebody handed her a chicken wing. | 她被夾在洗衣婦和大墩中間。有人塞給她一隻雞翅。
Lan: But what happened to the knee THEN? | 後來呢？膝蓋到底怎麼了？
narrator dim: When the story ended, she was holding a small clean bone. | 故事講完時，她手裡只剩一根乾乾淨淨的小骨頭。
Lan: Someone's eaten my wing. | 有人把我的雞翅吃了。
Fu left: Miss Lan! Out of doors! On a bench! | 小姐！在外頭！坐板凳！
Lan: I must go. That's my... orphan keeper. | 我得走了。那是我的……孤兒看守。
Fu: It must not happen again, miss. I gave the master my word to keep her safe. | 姑娘，下不為例。我答應過老爺，要保她平安。
narrator hide: He locked the gate. But he picked up the little bone, and looked at it for a long time. | 他鎖上後門，卻撿起那根小骨頭，看了很久。

chapter 5
backdrop 11
narrator: If Lan could not go out to the dinner, she could at least meet it beforehand. | 蘭小姐不能出去吃飯，至少可以先去見見飯菜。
Tao left: This is the kitchen garden. Those are your greens. | 這是菜園。那些是你的青菜。
Lan right: They're in the dirt! Who dropped them? | 它們在泥巴裡！誰掉的？
Wen left: They grow there, Miss Lan. | 蘭小姐，菜是長在那裡的。
Lan: On purpose? | 故意的？
Tao: Pull. No, from the bottom. Lean back. | 拔。不，抓底下。往後仰。
narrator dim: There was a squelch, and the heiress to nine ponds sat down in the tenth. | 噗滋一聲，擁有九口池塘的千金坐進了第十口。
Lan: I got it! It's hollow! You can blow through it! | 拔到了！是空心的！可以吹氣！
Tao: Water spinach. Garlic, a hot wok, and count to twenty. | 空心菜。加蒜，熱鍋，數到二十。
backdrop 2
Lan: ...nineteen, twenty! Is it done? Did I cook? | ……十九、二十！好了嗎？我做菜了？
Tao: You cooked. Now the cook has to taste it. That's not eating, it's work. | 你做了。廚子得嚐一嚐。這不算吃飯，是幹活。
Lan: It needs more work. And a bit more. It's quite a big job. | 還得再幹點活。再多一點。這活兒真不小。
Fu left: Miss Lan, there is mud on your ear. | 小姐，您耳朵上有泥。
Lan: Fu, I made this. You have to try it. | 福管家，這是我做的。你一定要嚐。
Fu: The staff may not, miss. It is the rule. | 小姐，下人不可以。這是規矩。
Lan: Oh. Yes. I forgot. | 喔。對。我忘了。
narrator dim: She put down her chopsticks, and did not pick them up again. | 她放下筷子，再也沒拿起來。
narrator hide: Fu went and counted the spoons, which he did when he was unhappy. | 福管家去數湯匙了。他難過時就數湯匙。

chapter 6
backdrop 18
narrator: Tao could not sleep. Someone small was already sitting on the step. | 阿桃睡不著。台階上已經坐著一個小小的人。
Lan right: Why were you crying, when you came? | 你來的時候，為什麼在哭？
Tao left: My granny went away. I followed her, and she left word not to. | 我婆婆走了。我去追她，她卻留話叫我別跟。
Lan: Mine say, "Be good, and don't miss us." So I don't. | 我爹娘說：「要乖，別想我們。」所以我不想。
Tao: Not at all? | 一點也不想？
Lan: I thought if I got thin enough, somebody would have to write and tell them. | 我想，要是我夠瘦，總會有人寫信告訴他們。
Tao: Oh, Lan. Have you tried just asking them to come home? | 唉，蘭兒。你試過直接叫他們回家嗎？
Lan: They might say no. It's better not to know. | 他們可能會說不。還是不知道的好。
Tao: That's silly. You can't stop halfway because you're scared of the end. | 真傻。不能因為怕結局，就停在半路。
Lan: Did you read all of your granny's letter? | 那你婆婆的信，你讀完了嗎？
Tao: There are five more bowls. But I know what it says. | 還有五只碗。可我知道上面寫什麼。
Lan: That's silly. You can't stop halfway because... | 真傻。不能因為怕結局，就……
Tao: Yes, all right. | 好啦，好啦。
Lan: I'll do mine if you do yours. | 你讀你的，我就寫我的。
Tao: You're a horrible child. | 你這孩子真可惡。
Lan: I know. I've had lessons. | 我知道。我上過課。
narrator hide: They shook on it, and split the secret biscuit. | 她們握手為定，分吃了那塊私藏的餅乾。

chapter 7
backdrop 2
narrator: Lan's letter took nine drafts, and ended up five words long. | 蘭小姐的信改了九稿，最後只剩五個字。
Lan right: "Please come home for dinner." Is it too pushy? | 「請回家吃飯。」會不會太兇了？
Wen left: It is the best thing in the language. I would not touch a stroke. | 這是世上最好的一句話。在下一筆也不改。
Lan: I want to send them a milk pudding too. So they know what they're missing. | 我還想寄一碗奶凍，讓他們知道錯過了什麼。
Tao left: It won't travel. It has a skin like a soap bubble. | 它經不起上路。表皮薄得像肥皂泡。
Lark right: Did somebody say travel? | 有人說要上路嗎？
Wen: No! Nobody did! We were hoping for the ox! | 沒有！沒人說！我們想找那頭牛！
Lark: Silk ship, southern ocean? Give it here. Back in a jiffy! | 南洋的絲綢船？給我吧。馬上回來！
narrator dim: She had gone before the pudding stopped wobbling. | 奶凍還沒停止晃動，她就不見了。
Tao: Lan, I have to tell you something about Lark. | 蘭兒，關於雲雀，我得跟你說件事。
Lan: How long does she usually take? | 她通常要多久？
Dun left: You'll be taller. | 等你長高了。
Lan: Oh. Well, I asked. That was the hard part. | 喔。好吧，我開口了。那才是最難的。
Tao: Which way did she go? | 她往哪邊去了？
Wen right: North. Directly away from the sea. | 北邊。正好背著海。
Fu left: Might I borrow your large gentleman tomorrow, miss? And does he own a saw? | 姑娘，明天能借您那位大個子嗎？他有鋸子嗎？
narrator hide: Fu had counted the spoons eleven times, and reached a decision. | 福管家數了十一遍湯匙，下定了決心。

chapter 8
backdrop 1
narrator: The noise began at dawn. By dinner, the hall was full of sawdust. | 天一亮就響起了鋸聲。到了晚飯，大廳滿是木屑。
Fu right: I regret to report an accident to the table, Miss Lan. | 小姐，很遺憾，長桌出了點意外。
Lan left: It's in ten pieces! | 它成了十塊！
Dun right: Slipped. Nine times. | 手滑。九次。
Fu left: The rules forbid the staff to sit at the great table. There is no longer one. | 規矩不准下人坐大桌。如今已沒有大桌了。
Wen right: I have been through them twice. They are silent on small tables. | 規矩我翻了兩遍，小桌子一字未提。
Fu: I promised to keep you safe, miss. I believe I mistook it for keeping you. | 小姐，我答應過護著您，卻弄成了看著您。
Lan right: Fu, are you going to sit down? | 福管家，你要坐下嗎？
Fu: If I can recall how it is done. | 如果我還記得怎麼坐的話。
narrator dim: In came the gardeners, the washerwoman, and the carter with his knee. | 園丁、洗衣婦，還有車夫帶著他的膝蓋，都進來了。
Tao right: Chicken, abalone, and greens by Miss Lan! Elbows on the table, everyone! | 雞、鮑魚，還有蘭小姐炒的菜！大家手肘擱桌上！
Lan left: Fu, can I have a bit of yours? | 福管家，我能吃一口你的嗎？
Fu right: It is the same as your own, miss. | 小姐，跟您的一樣。
Lan: No, it's better. Nobody knows why. | 不，你的比較好吃。沒人知道為什麼。
Wen: Third helping. Tao, you are humming. | 第三碗了。阿桃，你在哼歌。
Tao left: Am I? So I am. | 是嗎？還真是。
narrator hide: Nobody could hear themselves chew. | 誰也聽不見自己嚼東西了。

chapter 9
backdrop 11
narrator: A week later, a cloud of dust came up the drive with a carriage behind it. | 七天後，一團塵土捲上車道，後面跟著一輛馬車。
Lark right: Sorry! Got lost! Ran into some people on the north road, coming home by land! | 抱歉！迷路了！在北路碰到幾個人，走陸路回家！
Wen left: She went the wrong way, and they were there. I may give up logic. | 她走錯了方向，人卻在那裡。在下想放棄道理了。
Lan right: MOTHER! FATHER! We've broken the table! | 娘！爹！我們把桌子鋸了！
narrator dim: The pudding had not survived. Nobody minded. | 奶凍沒能撐到。沒有人在意。
Fu left: An old lady left this, miss. For the first cook to notice the chairs. | 姑娘，老太太留下的，給頭一個留意椅子的廚子。
Tao right: You had it all along? Oh. I don't think I can look. | 原來一直在你這兒？唉，我怕是不敢看。
Lan left: We shook on it. | 我們握過手的。
backdrop goods 3
narrator: Tao shut one eye, and turned it over. | 阿桃閉上一隻眼，把碗翻了過來。
backdrop 11
Tao: "Without." | 「除非」。
Wen: "Do not follow me WITHOUT"! It is conditional! Oh, you beautiful preposition! | 「千萬別跟著我，除非」！條件句！美妙的連詞！
Tao: She doesn't mind me coming. She only wants me to bring something! | 她不介意我來。她只是要我帶上什麼東西！
Dun left: Bring what? | 帶什麼？
Tao: I don't know! I don't care! Where's the next one? | 不知道！不管了！下一只在哪？
Fu: Market, miss. Here is your fare home. | 姑娘，在集市口。這是您回家的路費。
Tao: We'll spend it going the other way. Is there any chicken left? I'm starving. | 我們拿它往另一頭去。還有雞嗎？我快餓死了。
Jin right alone aside: They're going on! Thank heavens. I mean, curses. Bearers! | 他們要繼續走了！謝天謝地。不，可惡。轎夫！
narrator hide: The sign on the gate now read, "Guests wanted". | 門上的告示如今寫著：「徵客人」。
