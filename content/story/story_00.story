# Hearth: Tao reopens the inn, pays its debt and finds the first bowl.
story 0

chapter 0
backdrop goods 1
narrator: There was a note on the door of the Hearth Inn. | 老灶房客棧的門上，貼著一張字條。
Tao left: "Gone for salt. Back soon." That's Granny's writing. | 「買鹽去，就回。」是婆婆的字。
narrator dim: The note was three years old. | 這張字條，已經貼了三年。
backdrop 4
Tao: Well, I can't wait on the step for ever. I'm opening up! | 總不能在門口等一輩子。我要開張！
narrator dim: She pushed the door. It fell in, and something under it said "Ow." | 她一推門，門倒了。門板底下有人喊了聲「哎喲」。
Wen right: Madam, I was using that doorway as a study. | 姑娘，這門洞是在下的書房。
Tao: I'm Tao, and it's my granny's inn. Can you count? | 我叫阿桃，這是我婆婆的店。你會算帳嗎？
narrator dim: The young man straightened his spectacles, and then his dignity. | 年輕人先扶正了眼鏡，再扶正了體面。
Wen: Wen. I have sat the Imperial Examination four times. | 在下文硯，曾四度赴京應試。
Tao: Four! They must really like you. | 四次！考官一定很喜歡你。
Wen: That is... one reading of it. | 這……也算一種解釋。
Tao: You're the bookkeeper. Now, who can lift a door? | 帳房就是你了。那麼，誰抬得動這扇門？
narrator dim: A passing mountain stopped, and picked it up with one hand. | 一座路過的大山停下腳步，單手把門拎了起來。
Dun right: Yours? | 你的？
Tao: Yes! Would you like a job? It pays in flatbread. | 對！想找活幹嗎？工錢是燒餅。
Dun: Dun. How much flatbread? | 大墩。多少燒餅？
narrator dim: It was the only wage talk the inn ever held, and Dun won it. | 這是客棧唯一一次談工錢，大墩大獲全勝。
Wen left: Our assets are one oven, half a roof and a cat. | 本店資產：爐一座，屋頂半片，貓一隻。
Tao right: Granny says an inn is just a fire with somebody glad to see you. | 婆婆說，有爐火，有人笑著迎你，就是客棧。
narrator dim: She struck a spark. The old oven coughed, and remembered. | 她打著了火。老爐子咳了一聲，醒了過來。
Tao: Sleeves up, everyone. Here comes our first guest! | 大家捲起袖子，第一位客人來啦！

chapter 1
backdrop 1
narrator: By the third day, the smell of bread had reached the end of the street. | 第三天，餅香已經飄到了街尾。
Wen left: Takings, forty coins. Outgoings, thirty-one flatbreads. | 進帳四十文。支出燒餅三十一個。
Tao right: Thirty-one? We only sold twelve! | 三十一個？我們才賣了十二個！
Dun left: Wages. | 工錢。
narrator dim: Something cleared its throat on top of the wine jar. | 酒罈頂上，有誰清了清喉嚨。
Cat right: And nobody has yet mentioned the rent. | 還沒有人提過房租呢。
Wen: The cat spoke. Tao, the cat is speaking. | 貓說話了。阿桃，貓在說話。
Tao: Oh, it does that when dinner's late. | 喔，晚飯遲了牠就會這樣。
narrator dim: Wen sat down on a stool that had not been mended yet. | 文硯一屁股坐上了還沒修好的凳子。
Cat left: Three years I have run this house alone. Not one complaint. | 這店我獨自打理了三年，沒有一句客訴。
Wen right: Were there any guests? | 有過客人嗎？
Cat: Mice. They were in no position to complain. | 老鼠。牠們沒機會投訴。
Tao: Did Granny tell you where she was going? | 婆婆有沒有說她去哪兒？
Cat: She said, "Mind the place." Then she packed a lot of crockery. | 她說「看好家」，然後打包了一堆碗。
narrator dim: Tao looked at the dresser. Granny's ten blue bowls were gone. | 阿桃望向碗櫃。婆婆的十只藍碗都不見了。
Tao: Who takes ten bowls to buy salt? | 誰買鹽要帶十只碗啊？
narrator dim: The cat shut its eyes, as landlords do when asked about anything. | 貓閉上了眼。房東被問到事情，都是這樣的。
Dun: Somebody who wants a lot of salt. | 想買很多鹽的人。
Cat right: Mend my roof, and I may remember more. Bring fish. | 修好我的屋頂，也許我會想起別的。記得帶魚。

chapter 2
backdrop 4
narrator: One morning a gilded sedan chair came up the street. | 一天早上，街上來了一頂金轎子。
narrator: It was slightly wider than the street. | 轎子比街還寬了一點。
narrator: Out of it, in stages, climbed the owner of the Golden Ladle. | 金勺樓的老闆，分好幾次才從轎裡出來。
Jin right: Jin. Forty restaurants. You will have heard of me. | 敝姓金，名下酒樓四十家。你們一定聽說過。
Tao left: No, but you look hungry. Flatbread? | 沒有，不過你看起來餓了。來個燒餅？
Jin: I look prosperous. And I have bought your grandmother's debts. | 這叫富態。你婆婆的欠條，我全買下了。
Wen left: Flour, firewood, more flour... It comes to three hundred coins. | 麵粉、柴火、又是麵粉……一共三百文。
Jin: Due at the Moon Festival. Or the inn is mine. | 中秋到期。還不出，客棧歸我。
Tao: What do you want with it? It's mostly holes. | 你要它做什麼？這裡大半都是洞。
narrator dim: Jin leaned in and lowered his voice to a shout. | 金老闆湊過來，把聲音壓低成了吶喊。
Jin: The secret! Her food made grown men write to their mothers. | 秘方！吃了她的菜，大男人都會寫信給娘。
Tao: There isn't a secret. She just cooked. | 沒有秘方，她就只是做菜。
Jin: Exactly what a person with a secret would say. | 有秘方的人都這麼說。
Dun left: Shall I put him back in the box? | 要把他裝回盒子裡嗎？
Tao right: No. We'll pay, every coin. Take a flatbread for the road. | 不用。我們會還，一文不少。帶個燒餅路上吃吧。
Jin left: I shall take it as evidence. | 我就當作證物收下。
Wen right: Three hundred. At our present profit, that is nineteen years. | 三百文。照眼下的利潤，要還十九年。
Tao left: And the festival? | 那中秋呢？
Wen: Is rather sooner. | 要來得早一些。
narrator hide: From behind the gilded curtain came the sound of evidence being eaten. | 金色轎簾後面，傳來證物被吃掉的聲音。

chapter 3
backdrop 4
narrator: Wen had a plan. It had eleven headings. | 文硯有個計畫，共分十一章。
Wen left: What we lack is renown. I have composed a sign. | 本店缺的是名氣。在下寫了一塊招牌。
Tao right: "Whereas grain, being subjected to heat..." It goes round the corner! | 「夫五穀者，受火而熟……」都寫到轉角去了！
Wen: The price is on page two. | 價錢在第二頁。
Dun right: I can do a sign. | 我也會做招牌。
Tao left: Go on, then. | 那你試試。
Dun: BREAD. HOT. | 燒餅！熱的！
Wen: It lacks a classical allusion. | 少了點典故。
narrator dim: Pigeons rose from every roof in town. | 全鎮屋頂上的鴿子都飛了起來。
narrator: Two villages away, a farmer put down his hoe and started walking. | 兩個村子外，一位農夫放下鋤頭，動身了。
backdrop 1
narrator: By noon there was not an empty stool in the house. | 到了中午，店裡一張空凳子也不剩。
Tao right: Two with greens, one with egg! Wen, who had the wine? | 兩個夾菜，一個夾蛋！文硯，酒是誰點的？
Wen: Table three. He also owes for Tuesday, and his wife wants chilli. | 三號桌。他前天的帳還沒結，他夫人要加辣。
Tao: You remember all that? | 這些你全記得？
Wen: I memorised four hundred thousand words of philosophy. This is restful. | 四十萬字的經書我都背了，這算休息。
Tao: Then those examiners were fools. | 那是考官沒眼光。
narrator dim: Nobody had ever said so before. Wen added a column wrong. | 從來沒人這麼說過。文硯算錯了一行帳。
backdrop 3
Wen: Nineteen years has come down to six. | 十九年，減到六年了。
narrator dim: That night he turned his sign over and wrote two words on the back. | 那晚他把招牌翻過來，在背面寫了幾個字。
Dun: "Bread. Hot." Good poem. | 「燒餅，熱的。」好詩。
Wen: I had a distinguished teacher. | 名師指點。

chapter 4
backdrop 4
narrator: A cloud of dust shot past the inn, stopped, and came back. | 一團塵土衝過客棧，停住，又折了回來。
Lark right: Express post! Fastest feet in the province! Is this the lighthouse? | 急件！全省最快的腿！請問這裡是燈塔嗎？
Tao left: It's an inn. The sea's a thousand miles that way. | 這是客棧。海在那邊，一千里外。
Lark: An inn! Ooh, I've got one for an inn. Hold my shoe. | 客棧！我有一封給客棧的。幫我拿著鞋。
narrator dim: She dug through her bag, past a wedding invitation and a sprouted onion. | 她翻著郵袋，翻過一張喜帖和一顆發芽的洋蔥。
narrator: At the very bottom lay a letter with a floury thumbprint. | 袋子最底下，有一封沾著麵粉指印的信。
Tao: That's Granny's thumb! When did she give you this? | 是婆婆的指印！她什麼時候交給你的？
Lark: Only two and a half years ago. I took a short cut. | 才兩年半。我抄了近路。
Wen left: Through where? | 經過哪裡？
Lark: Everywhere, it turned out. I'm Lark! | 結果哪裡都經過了。我叫雲雀！
Tao: "Dear Tao. The salt here is no good. Trying further on." | 「阿桃：這裡的鹽不行，我再往前找找。」
Dun right: Fussy. | 挑剔。
Tao: "Don't rush the beef. It knows." And that's all. | 「滷牛肉別心急，它知道的。」就這些。
Wen right: No address. No date. No subordinate clauses. | 沒有地址，沒有日期，連句客套話都沒有。
backdrop 2
narrator: Tao read it nine times. Then she put on the beef, and did not rush it. | 阿桃讀了九遍。然後她滷上牛肉，一點也沒急。
Lark left: What is that smell? My knees have gone funny. | 什麼味道？我的膝蓋都軟了。
Tao right: Soy, ginger, star anise and all night. Sit down. | 醬油、生薑、八角，再加一整夜。坐吧。
narrator dim: Lark sat. It was the first time since spring. | 雲雀坐下了。這是她開春以來頭一回。
Lark: It tastes like getting somewhere. | 吃起來，像是終於到了。
Tao: How did she look, when you saw her? | 你見到她的時候，她好嗎？
Lark: Tiny. Cross. She was salting a peach. | 小小的，氣呼呼的，正往桃子上撒鹽。
Tao: A peach? That's not like her at all. | 桃子？這一點也不像她。
Lark: Must dash! Lighthouse is left, yes? No, don't tell me! | 我得走了！燈塔往左對吧？不，別告訴我！

chapter 5
backdrop 1
narrator: A guest came in wearing a false beard over his real moustache. | 來了一位客人，真鬍子上面掛著假鬍子。
Jin right: Good day. I am a humble peasant. Bring me one of everything. | 你好，我是個貧苦農夫。每樣都來一份。
Dun left: Nice gold robe. | 金袍子不錯。
Jin: It was a good year for turnips. | 今年蘿蔔收成好。
Wen left aside: That is Jin. He has brought scales, and a little notebook. | 那是金老闆。他帶了秤，還有一本小冊子。
Tao right: He's a guest. Give him the seat by the oven. | 來了就是客。讓他坐爐子邊。
Jin left: Tell me, girl, as one pauper to another. What goes in the dough? | 姑娘，咱們窮人不瞞窮人，麵裡放了什麼？
Tao: Flour and water. | 麵粉和水。
narrator dim: Jin wrote "She lies" and underlined it. | 金老闆寫下「她撒謊」，還畫了線。
Jin: And why is mine darker than that man's? | 那為什麼我的餅比他的焦？
Tao: You ate the crispy edge first. So I made yours all edge. | 你先啃脆邊，所以我把你的整個都烤脆了。
Jin: I... nobody has noticed that since I was nine. | 我……九歲以後，就沒人留意過這個了。
narrator dim: He ate in silence. The beard slid gently into the wine. | 他默默地吃著。假鬍子緩緩滑進了酒裡。
Dun right: Your chin's swimming. | 你的下巴在游泳。
Jin: It's the oven! The secret is the oven! I shall have it measured! | 是爐子！秘方就是爐子！我要派人來量！
Wen right: That will be sixty coins, humble peasant. | 承惠六十文，貧苦的農夫。
narrator hide: He paid with a gold ingot and fled without his change. | 他丟下一錠元寶，沒等找錢就跑了。
Wen: This would clear the whole debt. | 這一錠，夠還清全部的債了。
Tao left: It's his change. Dun, run after him. | 那是該找他的錢。大墩，追上去。
Wen: I admire you enormously, and I am going to lie down. | 在下萬分敬佩，並且需要躺一下。
narrator hide: Dun caught up with the sedan chair by walking. | 大墩用走的，就追上了轎子。

chapter 6
backdrop 2
narrator: A week before the festival, the wine ran out. | 離中秋還有七天，酒賣光了。
Tao left: No wine, no festival crowd. No crowd, no inn. | 沒酒就沒客人，沒客人就沒客棧了。
Wen right: We are ninety coins short. I have checked it in three directions. | 還差九十文。我橫著豎著倒著都算過了。
Cat right: My dish is empty too, since we are listing tragedies. | 既然在數悲劇，我的碗也空了。
narrator dim: Dun took his own supper, a small fried fish, and set it on the floor. | 大墩把自己的晚飯，一條小煎魚，放到了地上。
narrator: The cat considered the fish. Then it considered Dun. | 貓看看魚，又看看大墩。
Cat: Nobody has ever paid the rent on time before. | 從來沒有人準時交過房租。
Dun left: Looked thin. | 看你瘦了。
Cat: I am spherical, but thank you. I have remembered something. | 我是圓的，不過謝了。我想起一件事。
Tao: About Granny? | 是婆婆的事？
Cat: About the mat I sleep on. It has a handle. | 是我睡的那張墊子。它有個把手。
backdrop 5 goods 2
narrator: Under the mat was a trapdoor, and under the trapdoor, a cellar. | 墊子下面是暗門，暗門下面是酒窖。
Wen left alone: Twenty jars! Sealed the year you were born, Tao. | 二十罈！阿桃，是你出生那年封的。
Tao alone: She never said a word. | 她一個字也沒提過。
narrator dim: On a shelf, where the lantern shone, stood one blue bowl. | 燈籠照著的架子上，放著一只藍碗。
Tao alone: So she only took nine. | 原來她只帶走了九只。
Dun alone: Writing. Underneath. | 有字。在碗底。
narrator dim: One word had been scratched into the foot with a hairpin. | 碗底有髮簪刻出的字。
Tao alone: It says "Tao," with a comma. | 寫著「阿桃，」還有個逗號。
Wen alone: A comma! Then there is more. No one ends on a comma. | 逗號！那就還有下文。沒有人用逗號結尾的。
Tao alone: Nine more bowls. She's writing me a letter in crockery. | 還有九只碗。她在用碗給我寫信。
narrator hide: Upstairs, the cat finished the fish and felt it had been generous. | 樓上，貓吃完了魚，覺得自己十分慷慨。

chapter 7
backdrop 5 goods 2
narrator: That night Tao sat in the cellar with the jars. | 那天夜裡，阿桃坐在酒窖裡陪著酒罈。
Tao left aside: She buried these for my wedding. And I'm going to sell them. | 這是她為我出嫁埋的酒，我卻要拿去賣。
narrator dim: The stairs creaked, complained, and delivered Dun. | 樓梯吱呀抱怨了一陣，送下來一個大墩。
Tao aside: If I keep very still, he'll think I'm a jar. | 只要我不動，他會以為我是個罈子。
narrator dim: He sat down beside her and said nothing. He was very good at it. | 他在旁邊坐下，一言不發。這個他最拿手。
Tao: What if she left because of me? I did burn a lot of things. | 她會不會是因為我才走的？我燒焦過好多東西。
backdrop 3
narrator: Dun led her upstairs and pointed at the doorpost. | 大墩領她上樓，指了指門柱。
Dun right: Notches. | 刻痕。
Tao: That's just my height. She did one every birthday. | 那是我的身高。每年生日她都刻一道。
narrator dim: Above the last notch were three more, each marked with a question. | 最後一道上面還有三道，每道旁邊都打了問號。
narrator: Granny had cut them before she left. | 那是婆婆臨走前刻下的。
narrator: Tao stood against the post. The top one was exactly right. | 阿桃靠著門柱站好。最高那道，分毫不差。
Dun: People who leave for good don't guess. | 不打算回來的人，不會猜。
Tao: That's the longest thing you've ever said. | 這是你說過最長的一句話。
Dun: Tired now. | 累了。
narrator dim: She laughed, and blew her nose on the dishcloth. | 她笑了，拿抹布擤了擤鼻子。
Tao: We'll open nineteen jars. The last one waits for Granny. | 開十九罈。最後一罈，等婆婆回來。
narrator hide: Dun quietly put the dishcloth in the wash. | 大墩悄悄把抹布拿去洗了。

chapter 8
backdrop 14
narrator: The moon rose over the festival, round as a flatbread. | 中秋的月亮升起來，圓得像個燒餅。
Wen left: Calamity! Jin has set up across the street. He is giving food away! | 大事不好！金老闆在對街擺攤，還不收錢！
Jin right: Free gilded dumplings! Real gold! Do not chew! | 金箔餃子免費送！真金的！請勿咀嚼！
narrator dim: The whole town crossed the road. | 全鎮的人都跑到對街去了。
Tao left: Dun, open a jar. Wen, fan it that way with your ledger. | 大墩，開一罈。文硯，拿帳本往那邊搧。
narrator dim: Eighteen years of patience drifted over the crowd. | 十八年的酒香，飄過了人群。
Dun right: They've stopped. They're sniffing. | 停了。在聞。
Wen: They are turning round. Tao, they are all turning round! | 他們轉身了。阿桃，他們全轉身了！
Tao right: Beef for the smith! Soft bread for Grandpa Liu, he's left his teeth! | 鐵匠要牛肉！劉爺爺要軟餅，他忘了帶牙！
Jin left: Come back! Mine is free! It is shiny! | 回來！我的不要錢！還會發亮！
Wen right: Two hundred and eighty. Two hundred and ninety... | 兩百八。兩百九……
Dun left: Last jar's dry. | 最後一罈也見底了。
Wen: Two hundred and ninety-nine. And the street is empty. | 兩百九十九。街上沒人了。
Jin: Midnight! One coin short, I believe. | 子時到！看來還差一文。
Tao: Yes. Fair's fair. There's one flatbread left, if you want it. | 是，我認了。還剩一個燒餅，你要嗎？
Jin: Is it... the kind that is all edge? | 是……整個都脆的那種？
Tao: I put it by for you. One coin. | 特地給你留的。一文錢。
Jin: This is blackmail. This is outrageous. This is still warm. | 這是勒索。這太過分了。這還是熱的。
Wen: Three hundred! Paid in full, by the creditor! | 三百！全數還清，由債主親自付款！
Jin: I regret nothing. I regret it all. Is there any more? | 我不後悔。我好後悔。還有嗎？
narrator hide: The cat watched from the roof, and took full credit. | 貓在屋頂上看著，把功勞全算在自己頭上。

chapter 9
backdrop 1
narrator: The roof was whole, the debt was paid, and Tao could not keep still. | 屋頂補好了，債還清了，阿桃卻坐不住。
Wen left: You have wiped that table for an hour. It is getting thinner. | 那張桌子你擦了半個時辰，都擦薄了。
Tao right: "Tao," comma. Comma what? | 「阿桃，」逗號。逗號後面呢？
narrator dim: A cloud of dust came in by the window. | 一團塵土從窗口捲了進來。
Lark left: Is this the lighthouse? Oh, it's you! Nice bowl. They've one in Willow. | 這裡是燈塔嗎？啊，是你們！這碗柳下居也有一只。
narrator dim: The dust left by the other window. | 塵土又從另一扇窗口捲了出去。
narrator: Nobody spoke. A cloth dropped to the floor. | 沒有人說話。一塊抹布掉在地上。
Tao: I can't just go. There's the inn. There's you two. | 我不能說走就走。還有客棧，還有你們。
narrator dim: Dun stepped aside. Behind him stood three packed bundles. | 大墩往旁邊一讓，身後是三個打好的包袱。
narrator: They had been there since the night of the cellar. | 從找到酒窖那晚起，它們就在那兒了。
Wen: I have costed the journey. It is ruinous. We can cook our way. | 路費我算過了，足以破產。我們可以一路開店。
Cat right: I shall mind the place. I have the experience. | 店由我看著。我有經驗。
backdrop 4
narrator: They finished the week's baking, and banked the fire. | 他們烤完這幾天的餅，封好了爐火。
narrator: Tao wrapped the blue bowl in her spare socks. | 阿桃用備用的襪子把藍碗包好。
Dun left: This road. Any geese? | 這條路，有鵝嗎？
narrator dim: They looked at him. He looked at the sky. | 大家看著他。他看著天。
Tao: Why do you ask? | 為什麼問這個？
Dun: No reason. | 沒什麼。
Wen right: We ought to leave a notice. I have a draft in nine parts. | 該留張告示。我擬了一份，共九節。
Tao left: I've got a shorter one. | 我有個短的。
narrator hide: She pinned it to the door, just under Granny's. | 她把字條貼在門上，就在婆婆那張下面。
narrator: It said: "Gone for Granny. Back soon." | 上面寫著：「找婆婆去，就回。」
Jin right alone aside: So the secret is in the bowls! Bearers, follow them. Inconspicuously! | 原來秘方在碗裡！轎夫，跟上。要低調！
narrator hide: But first there were a few last guests to feed. There always are. | 不過動身之前，還有最後幾位客人要招呼。總是這樣的。
