# Gate: a permit that can only be had on the other side.
story 7

chapter 0
backdrop 13
narrator hide: The north road ran up to a wall, and there it stopped. | 北上的路通到一堵牆前，就斷了。
Yan right: Halt! State your business, in block capitals. | 站住！報上來意，要用正楷！
Dun left: LUNCH. | 吃、飯。
Yan: Nobody passes the Gate without Form Nine. | 沒有第九號文書，誰也不得過關。
Tao left: Can we have four, please? | 那請給我們四份。
Yan: Certainly. They are issued at the office. | 當然。文書在衙門發放。
Tao: And where's the office? | 衙門在哪裡？
Yan: Just through the Gate. | 過了關就是。
Wen left: But then, in order to obtain the form, one would need... | 可是，要領那份文書，就得先有……
Yan: Form Nine. You are quick, sir. It takes most people a week. | 第九號文書。先生反應真快，一般人要想一週。
Yan alone: I am Gatekeeper Yan. In six years, not one irregular person has got past me. | 本官姓嚴，守關六年，從沒放過一個不合規的人。
Yan stays: Nor any regular one. It is a perfect record. | 合規的也沒放過。紀錄完美。
narrator dim: He shut the little hatch. It had a smaller hatch in it, and he shut that too. | 他關上小窗。小窗上還有更小的窗，他也關上了。
Dun alone: Could lift it. | 抬得動。
Wen right: No, Dun. This is paperwork. Stand back, all of you. | 不，大墩。這是公文的事。大家退後。
Tao: Wen, your eyes have gone all shiny. | 文硯，你眼睛在發亮。
Wen: Sixteen years I trained for this, and never knew. | 我苦讀十六年，原來就是為了今天。

chapter 1
backdrop 13
narrator: The queue had been there so long that it had a school. | 隊伍排了太久，都辦起學堂了。
Tao left: That man's growing beans up his luggage. | 那個人在行李上種起了豆子。
Wen right: Six hundred people. The lady at the front came to visit a baby, who can now read. | 六百人。排頭的大娘來看個娃娃，娃娃如今都識字了。
Dun left: Thin, all of them. | 個個都瘦。
Tao right: Nobody dares leave to cook. They'd lose their place. | 沒人敢走開去做飯，怕丟了位子。
Jin right: Leave this to me. My good man, I have dropped an ingot. Oh look, another. | 交給我。這位大哥，我掉了一錠元寶。哎呀，又掉一錠。
Yan left: Littering. That is Form Twelve. | 亂丟東西。要填第十二號文書。
Jin: I am attempting to bribe you! | 我是在賄賂你！
Yan: Form Thirty. Through the Gate. | 第三十號。過關去領。
Jin: It didn't work. It has never not worked. I feel quite peculiar. | 沒用。從來沒有不管用過。我渾身不對勁。
Tao left: Did an old lady come this way? How did she get through? | 有位老太太來過嗎？她是怎麼過去的？
Yan right: Nobody got through. There was a laundry basket, which I have since had doubts about. | 沒人過去。只有一個洗衣籃，後來我對它起了疑心。
Wen left: What sort of doubts? | 什麼樣的疑心？
Yan: It told me to stand up straight. | 它叫我站直一點。
Tao: Good old Granny. Right! If they can't come to the food... | 真有婆婆的。好！既然他們去不了飯館……
Dun right: Food queues. | 飯就來排隊。
narrator hide: By nightfall, they had a griddle on wheels. | 天黑前，他們造好了一架帶輪子的鐵鏊。

chapter 2
backdrop 13
narrator: What the queue needed was a dinner that could be eaten while holding a place. | 隊伍需要的，是一頓能邊排隊邊吃的飯。
Tao left: Batter, swirl, sauce, spring onion. Then roll it up, away from you. | 舀麵糊，轉一圈，抹醬，撒蔥。再往外捲起來。
Jin right: Mine has gone up my sleeve. | 我的捲進袖子裡了。
Tao: That's your third. You're getting better, it used to be the floor. | 這是第三個了。有進步，以前都捲到地上。
Dun right: Man at the back wants tofu. Came in spring. | 後面有人要豆腐。開春就來了。
Wen left: I have given everyone a numbered tile. They may now sit down, or even wash. | 我給每人發了號牌。他們可以坐下，甚至去洗個澡。
Tao right: They're cheering you! | 他們在為你喝采！
Wen: It is only a list. | 不過是張名單。
narrator dim: The smell of hot pancake climbed the wall, and went in at the smaller hatch. | 煎餅的香味爬過高牆，鑽進了那扇更小的窗。
Yan right: You there. Is that food licensed? | 那邊的。這吃食有執照嗎？
Tao left: No. Would you like one? | 沒有。來一個嗎？
Yan: I may not accept gifts. | 本官不得收禮。
Tao: Then it's two coins. | 那就兩文錢。
Yan: I may not trade on duty. | 當值不得買賣。
Tao: When are you off duty? | 你什麼時候下值？
Yan: When my relief comes. He is on this side, number ninety-one. He has no form. | 等接班的來。他就在這邊，九十一號。他沒有文書。
Tao: You've been on duty for six years? | 你當值當了六年？
narrator hide: The hatch closed. Behind it, a stomach made an unauthorised remark. | 小窗關上了。窗後，一個肚子擅自發了言。

chapter 3
backdrop 13
narrator: Wen asked to see the rule book. Nobody ever had. | 文硯要求看條例。從來沒人要看過。
Yan right: All of it? There are nine volumes. You are not making fun? | 全部？一共九卷。你不是在開玩笑吧？
Wen left: Sir, I never make fun of an index. | 大人，在下從不拿目錄開玩笑。
Yan: Mind the corners. I iron it on Sundays. | 小心書角。我每週都燙平它。
backdrop 18
narrator: Wen read for three nights, with little cries of pleasure. | 文硯讀了三夜，不時發出歡喜的輕呼。
Tao left: Is it awful? | 很可怕嗎？
Wen right: It is beautiful. Every rule is somebody's accident. "No camels on the stairs." | 美極了。每一條都是有人出過事。「駱駝不得上樓。」
Dun left: Poor camel. | 可憐的駱駝。
Wen: And the early ones are so kind. Lamps for latecomers. A trough for dogs. | 前面幾條好溫柔。給晚到的人點燈，給狗設水槽。
Tao: So where did it go wrong? | 那是哪裡出錯了？
Wen: Six years ago the roof leaked, and they moved the office across the yard. | 六年前屋頂漏水，衙門搬到了院子對面。
Tao: That's all? Nobody meant it? | 就這樣？沒人故意的？
Wen: Nobody ever does. They forgot to move the rule. | 從來沒人故意。只是忘了改條例。
Tao: Then why doesn't Yan just say so? | 那嚴門官怎麼不直說？
Wen: Because if it is nonsense, he has wasted six years of six hundred lives. | 因為若這是胡鬧，他就白白耗了六百人六年。
Dun: Heavy. | 沉重。
Wen: I know something about keeping up a mistake. One needs to be let down gently. | 硬撐著一個錯，我很懂。得讓人輕輕地下台。
narrator hide: He licked his thumb, and began on volume five. | 他舔了舔拇指，翻開第五卷。

chapter 4
backdrop 13
narrator: While Wen read, the others tried things. | 文硯讀書的時候，其他人各想辦法。
Jin right: I have hired a very large kite. | 我租了一個超大的風箏。
Tao left: Does it steer? | 能轉向嗎？
Jin: I did not ask. Let go, Dun! | 我沒問。大墩，放手！
narrator dim: He rose beautifully, cleared the wall, and was blown back over it. | 他漂亮地升空，飛過了城牆，又被風吹了回來。
Yan left: Did you enter, sir? | 先生，您入關了嗎？
Jin: Only from the waist down! | 只有腰部以下！
Yan: Half a Form Nine. | 半份第九號文書。
Tao right: What about the laundry basket? It worked for Granny. | 洗衣籃呢？婆婆就成功了。
Dun left: Tried it. Wore it. | 試過了。卡身上了。
Lark right: Morning! What's everyone waiting for? | 早啊！大家在等什麼？
Tao left: Lark! You came from the north side! How did you get through the wall? | 雲雀！你是從北邊來的！你怎麼過牆的？
Lark: What wall? | 什麼牆？
Tao: Could you show us the way you came? | 能帶我們走你來的路嗎？
Lark: Course! It's left at the volcano. | 當然！到火山那裡左轉。
Dun: We'll wait. | 我們等。
narrator hide: Jin came down about teatime, in the beans. | 午後，金老闆終於落地，掉在豆架上。

chapter 5
backdrop 13
narrator: A notice appeared, announcing the yearly inspection of Lost Property. | 一張告示貼了出來：失物年度清點。
Yan right: One umbrella. One camel, upstairs. One bowl, blue. | 雨傘一把。駱駝一頭，在樓上。碗一只，藍色。
Tao left: That's ours! It fell out of the laundry! | 那是我們的！從洗衣籃裡掉出來的！
Yan: It was placed on my desk. With braised sausage in it, and a spoon. | 是被放到我桌上的，盛著燜香腸，附一把湯匙。
Tao: She cooked for you? | 她做飯給你吃？
Yan: It was the last hot meal I had. I confiscated it slowly. | 那是我吃過的最後一頓熱飯。我慢慢沒收了它。
Tao: Was it good? | 好吃嗎？
Yan: It was extremely salty. I drank the dog trough. But it was meant so well. | 鹹得要命，我喝乾了狗的水槽。可那份心意真好。
Tao: Granny never oversalted anything. | 婆婆從來不會放太多鹽。
Yan: She watched my face while I ate. Then she said, "So that's that," and got in the basket. | 她看著我吃，說了句「果然如此」，就鑽進了籃子。
Dun left: Tao? | 阿桃？
Tao right: I'm all right. May I have the bowl? | 我沒事。可以把碗給我嗎？
Yan left: Lost property is returned at the office. | 失物要到衙門認領。
Tao: Just through the Gate. | 過了關就是。
Yan: I am sorry, miss. I do not know why I said that. It is not in the script. | 抱歉，姑娘。我不知為何這麼說。這不在條文裡。
Tao: What was in the sausage? | 香腸裡放了什麼？
Yan: Sweet, sour, bitter, hot. My mother made it, on the other side of that hill. | 甜、酸、苦、辣。家母也這樣做，就在那座山的另一邊。
narrator hide: From his window he could see her chimney. He had no Form Nine either. | 從他的窗口望得見她家的煙囪。他也沒有第九號文書。

chapter 6
backdrop 18
narrator: That night Tao braised sausage, and carried it to the foot of the wall. | 那晚，阿桃燜了香腸，端到牆腳下。
Tao left: Gatekeeper! I'm abandoning this dish. It's a suspicious object. | 門官大人！我要丟棄這道菜。它是可疑物品。
Yan right: Then I am obliged to investigate it. | 那本官有責任查驗。
Tao: It may have accomplices. There's rice. | 它可能有同夥。還有米飯。
narrator dim: A basket came down on a string. For a while there was only the sound of duty. | 繩子吊下一隻籃子。好一陣子，只有執行公務的聲音。
Yan: It is very like hers. How did you know about the vinegar? | 跟她做的好像。你怎麼知道要放醋？
Tao: I asked number two hundred and six. | 我問了兩百零六號。
Yan: Who is that? | 那是誰？
Tao: Your mother. She came round by the mountains, to bring you a scarf. | 你娘。她翻山繞過來，給你送圍巾。
Yan: She is in the queue? Since when? | 她在隊伍裡？從什麼時候？
Tao: Two winters. She didn't like to push in. | 兩個冬天了。她不好意思插隊。
Yan: I have called that number every morning. I never look up. It is easier. | 那個號我每天早上都叫。我從不抬頭，這樣比較容易。
Tao: You could open it, you know. It's only a bolt. | 你可以開門的。不過是根門閂。
Yan: If I break one rule, I am just a man who kept his mother out in the snow. | 我若破一條規矩，就只是個讓母親在雪裡挨凍的人。
Tao: And if there was a rule that let you? | 要是有一條規矩准你開呢？
Yan: Miss, I have prayed for one. But I have never got past volume eight. | 姑娘，我天天求有這麼一條。可我從沒讀到第八卷之後。

chapter 7
backdrop 18
narrator: On the ninth night, the camp was woken by a scholar dancing. | 第九夜，營地被一個跳舞的書生吵醒。
Wen left: Four hundred and twelve! Four hundred and twelve! | 第四一二條！第四一二條！
Jin right: Is it a fire? | 失火了嗎？
Wen: Volume nine! Two pages were stuck together with plum sauce! | 第九卷！有兩頁被梅子醬黏在一起了！
Tao right: Read it! | 快唸！
Wen: "The Gate shall be opened for the carrying through of the Gatekeeper's dinner." | 「為送門官晚飯入內，應開城門。」
Dun right: One person. | 一個人送。
Wen: It does not say how many! Nor how large a dinner! | 條文沒說幾個人！也沒說晚飯多大！
Tao: How many people does it take to carry a pancake? | 抬一張煎餅要幾個人？
Wen: That, my dear Tao, depends entirely on the pancake. | 親愛的阿桃，那完全要看煎餅多大。
Jin: You cannot mean... There are six hundred of them. | 你該不會是說……他們有六百人。
Wen: At a foot apiece. | 一人抬一尺。
Tao: I'd have to join them up as I go. We'd need forty sacks of flour. | 我得邊煎邊接起來。要四十袋麵粉。
Jin left: Something that can be solved with money! Oh, thank you. Thank you. | 總算有花錢能解決的事！喔，謝謝。謝謝。
Dun: I'll roll. | 我來捲。
Tao left: But will Yan accept it? He'll argue every word. | 可嚴門官會認嗎？他會逐字爭辯的。
Wen right: I hope so. He must lose fairly, or it will be no use to him. | 但願他會爭。他得輸得光明正大，否則對他沒用。
Tao: It's an examination, Wen. You're always sick before those. | 文硯，這是場考試。你考前總是會吐。
Wen: So I am. How curious. I feel like a tiger. | 是啊。真奇怪。我現在覺得自己像頭老虎。

chapter 8
backdrop 13
narrator: At dawn, a pancake six hundred feet long presented itself at the Gate. | 天亮時，一張六百尺長的煎餅來到了城門前。
Yan right: What is the meaning of this? | 這是什麼意思？
Wen left: Your dinner, sir. Rule four hundred and twelve. | 大人的晚飯。第四一二條。
Yan: ...It is genuine. But rule sixty forbids processions. | ……確有此條。但第六十條禁止遊行。
Wen: A procession has music. These people are merely humming. | 遊行要有樂隊。他們只是在哼歌。
Yan: Rule eighty-eight! No structure longer than a cart! | 第八十八條！建物不得長過一輛車！
Wen: A structure is meant to last. See the case of the ice pagoda. | 建物須能久存。請參閱冰塔一案。
Yan: Dinner is in the evening! | 晚飯是晚上吃的！
Wen: You have not had one for six years. This is Tuesday's, from some time ago. | 大人六年沒吃晚飯了。這是好久以前某個週二的。
Yan: The goats? | 那些山羊呢？
Wen: Garnish. | 配菜。
Yan: Then there is only rule one, and I confess I have forgotten it. One starts at two. | 那只剩第一條了，我承認我忘了。大家都從第二條讀起。
Wen: It is on the cover, sir, under your thumb. "A gate is for letting people in." | 在封面上，大人，您拇指底下。「門，是讓人進來的。」
narrator dim: The Gatekeeper moved his thumb. He stood looking for a good while. | 門官挪開拇指，看了好一會兒。
Yan: I can find no objection. I have tried my best, have I not? | 本官找不出異議了。我盡力了，對吧？
Wen: You were magnificent. It is the only examination I ever enjoyed. | 大人了不起。這是我唯一喜歡的一場考試。
Yan: Then you have passed, sir. You may all pass. | 那你考過了，先生。你們都可以過關了。
Dun left: Bolt's rusted. May I? | 門閂鏽了。我來？
Yan: Please. | 請。
narrator hide: It opened with a groan like six years getting out of a chair. | 門開了，吱呀一聲，像六年的光陰從椅子上站起來。

chapter 9
backdrop 13
narrator: It took all morning for dinner to go through. | 晚飯花了整整一上午才送完。
Yan right: Two hundred and five. Two hundred and... Hello, Mother. | 兩百零五。兩百零……娘，您好。
narrator dim: Somebody very small put a scarf on him, and pulled it tight, and did not let go. | 一個小小的人給他圍上圍巾，拉緊了，就不放手。
Tao left: Wen, what's that he gave you? | 文硯，他給了你什麼？
Wen right: A Form Nine. He has stamped it "Passed". I thought I might send it home. | 一份第九號文書，蓋了「通過」。我想寄回家去。
Dun left: Frame it. | 裱起來。
Yan: Miss! Your lost property. I have carried the office outside, to save trouble. | 姑娘！你的失物。我把衙門搬出來了，省得麻煩。
backdrop goods 3
narrator: It had been washed, labelled and, as far as possible, ironed. | 碗洗過了，貼了標籤，還盡可能地燙平了。
backdrop 6
Tao: "Good." | 「好的」。
Wen: "Without a good". A good what? Reason? Lawyer? | 「除非一件好的」。好的什麼？差事？公文？
Jin left: Accountant. | 帳房。
Dun right: Breakfast. | 早飯。
Tao: Yan, did the basket say where it was going? | 嚴門官，那籃子有說要去哪裡嗎？
Yan: It asked the way to Pepper Alley. It wanted the doctor there. | 它問了去麻辣巷的路，要找那裡的大夫。
Tao: A doctor. | 大夫。
Wen: It may have been a social call. | 也許只是去串門子。
Tao: Let's walk a bit faster. | 我們走快一點。
Yan: Will nobody help me with this pancake? I am obliged to eat it! | 沒人幫我吃這張煎餅嗎？我有義務把它吃完！
narrator hide: The queue, which had nowhere to be for the first time in years, sat down and helped. | 排隊的人多年來頭一回無處可趕，便坐下來幫忙。
