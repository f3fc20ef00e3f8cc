# New Clothes: Lan invites the inn to her birthday feast, where everyone must wear something new.
activity 9

chapter 0
backdrop 2
narrator hide: One spring morning a carriage stopped at the inn, and out climbed a trunk with legs. | 一個春日早晨，馬車停在客棧前，下來一口長了腿的箱子。
Tao left: Dun, the luggage is walking by itself! | 大墩，行李自己在走路！
Fu right: Not by itself, madam. By me. Fu, steward to Miss Lan. | 不是自己走，姑娘，是我扛著。我是蘭小姐的管家。
Lan right: Tao! I've come to invite you all. And to dress you. | 阿桃！我來請你們大家，順便幫你們打扮。
Tao left: Lan! You've grown. Have you been eating? | 蘭小姐！你長高了。有好好吃飯嗎？
Lan: Every day, with everybody. It's much nicer than alone. | 天天吃，跟大家一起吃。比一個人吃好多了。
narrator dim: Lan had once eaten alone in a garden of forty rooms. Not any more. | 蘭小姐從前一個人在四十間房的園子裡吃飯。現在不了。
Lan: My birthday feast is at the end of the month. The rule: everyone wears something new. | 月底是我的生日宴。規矩是：人人穿新衣裳。
Wen right: Something new? Miss Lan, my newest robe is older than you. | 新衣裳？蘭小姐，在下最新的長衫都比你老。
Lan right: That's why I brought the trunk. Fu, open it! | 所以我帶了箱子來。福管家，打開！
backdrop goods 48
narrator hide: Inside lay silk in every colour of a spring garden, folded like sleeping birds. | 箱裡是春日花園般五顏六色的絲綢，疊得像睡著的鳥。
Tao left: It's beautiful. Can you eat silk? | 好漂亮。絲綢能吃嗎？
Fu right: No, madam. Please, let nobody try. | 不能，姑娘。請誰都別試。
Cat right: The purple is mine. It matches my opinion of myself. | 紫的歸本貓。跟本貓對自己的評價很配。
backdrop 2
Dun left: Silk doesn't come in my size. | 絲綢沒有我的尺寸。
Lan right: Then we'll make your size. Fu has sewn for my family for thirty years. | 那就做你的尺寸。福管家替我家縫了三十年衣服。
Fu right: Thirty-one. And never once has anyone given me a challenge. | 三十一年。從來沒遇過難題。
narrator dim: Fu looked up at Dun, and further up, and further up still. | 福管家抬頭看大墩，再往上看，再往更上面看。
Fu: Until today. | 直到今天。
Tao left: Sleeves up, everyone! Well... sleeves measured. | 大家捲起袖子！呃……先量袖子。

chapter 1
backdrop 46
narrator hide: The dining room became a tailor's shop, with pins in everything, including Wen. | 飯廳變成了裁縫鋪，到處都是針，連文硯身上也是。
Wen right: I sat on the pincushion. Let it be noted that it was not where it should be. | 我坐到針包了。請記下：它不在該在的地方。
Fu left: Master Dun, stand straight, please. I shall measure your shoulders. | 大墩先生，請站直。我來量肩寬。
Dun right: This is straight. | 這就是直的。
narrator dim: Fu's tape measure ran out halfway across Dun's back. | 福管家的軟尺量到大墩背上一半就不夠了。
Fu left: Remarkable. Miss Lan, we need the long tape. The one for the curtains. | 了不起。小姐，得拿長尺來，量窗簾那條。
Lan right: Dun, what did you wear when you guarded caravans? | 大墩，你當鏢師的時候穿什麼？
Dun right: Whatever fitted. Mostly tents. | 合身的就穿。多半是帳篷。
Tao left: He's not joking. He wore the cook tent for a whole winter. | 他不是說笑。他穿了一整個冬天的伙房帳篷。
Fu left: Then a tent he shall never wear again. Arms up, please. | 那就再也不穿帳篷了。請舉起手。
narrator dim: Dun raised his arms, and with them the lamp that had been hanging above him. | 大墩舉起雙手，順便把頭頂的燈也舉起來了。
Wen right: Twelve spans across, nine down. I have written it twice, to be sure. | 寬十二拃，長九拃。為求保險，我記了兩遍。
Fu left: What colour do you like, Master Dun? | 大墩先生喜歡什麼顏色？
Dun right: ...Not goose white. | ……別是鵝白。
Lan right: Brown, then, like bread. Dun looks kind in brown. | 那就棕色，像麵包。大墩穿棕色很和氣。
Dun right: Bread is good. | 麵包好。
backdrop goods 49
narrator hide: That night Fu sewed by lamplight, with scissors that sang and a needle that never stopped. | 那晚福管家就著燈縫衣，剪刀唱歌，針一刻不停。
Tao left: Have some soup, Fu. You've been sewing since lunch. | 福管家，喝點湯吧。你從午飯縫到現在了。
Fu right: Thank you, madam. A steward who stops for soup still finishes by morning. | 謝謝姑娘。停下來喝湯的管家，照樣天亮前縫完。
narrator dim: He had the soup. He finished by morning. It was that kind of soup. | 他喝了湯，天亮前縫完了。那碗湯就是那麼好。

chapter 2
backdrop 2
narrator hide: On the second day a letter came for Wen, sealed with his mother's seal. | 第二天，文硯收到一封信，封著他娘的印。
Wen right: "Dear son. I hear you are to be dressed. An official's robe, please. Mother." | 「吾兒：聞你要做新衣，請做官袍。母字。」
Tao left: But you're not an official, Wen. | 可你又不是官，文硯。
Wen: That has never stopped Mother. | 這從來沒攔住過我娘。
narrator dim: The door opened, and in came Madam Shu, who had posted the letter and herself. | 門一開，舒夫人進來了。她寄了信，也把自己寄來了。
Shu right: I wished to be sure it arrived. Now, the robe: purple, with cranes. | 我想確定信寄到了。官袍嘛：紫色，繡仙鶴。
Wen left: Mother, purple with cranes is for ministers. They would arrest me. | 娘，紫袍繡鶴是大臣穿的。我會被抓去的。
Shu: Then they would notice you. That would be a start. | 那他們就注意到你了。也算是個開始。
Lan right: Madam Shu, might I suggest something? Ink blue, with pockets for brushes. | 舒夫人，我能出個主意嗎？墨藍色，縫上放筆的口袋。
Shu right: A scholar's robe. Hm. How many pockets? | 書生袍。嗯。幾個口袋？
Wen left: Four. One for each time I have sat the examination. | 四個。考一次一個。
Shu: Five. One for the time you pass. | 五個。再留一個給你考中那次。
narrator dim: Wen opened his mouth to argue, found nothing in it, and closed it again. | 文硯張嘴要辯，發現嘴裡沒詞，又閉上了。
backdrop 46
Fu right: Ink blue, five pockets. And the cranes, madam? | 墨藍，五個口袋。那仙鶴呢，夫人？
Shu right: One crane. A small one. On the inside, where only he will know. | 一隻鶴，小小的，繡在裡頭，只有他知道。
Wen left: Mother... | 娘……
Shu: Stand up straight, son. Cranes do. | 站直，兒子。鶴都是站直的。
Tao left: Madam Shu, stay for lunch! We're making Wen's favourite. | 舒夫人，留下吃午飯吧！我們做文硯最愛吃的。
Shu right: Tao, his favourite is whatever I am not watching him eat. | 阿桃，他最愛吃的，是我沒盯著他吃的那些。
narrator dim: She stayed for lunch, and watched him eat every bite. | 她留下吃了午飯，盯著他吃完了每一口。

chapter 3
backdrop 1
narrator hide: Last of all it was Tao's turn, and Tao would not stand still. | 最後輪到阿桃，可阿桃一刻也站不住。
Fu right: Madam, a gown needs you to stop cooking. Only for a moment. | 姑娘，做衣裳得請您別煮了。一會兒就好。
Tao left: I can stop cooking. I just can't stop stirring. | 我可以不煮。只是停不了攪。
Lan right: What would you like, Tao? Anything at all. | 阿桃，你想要什麼樣的？隨便說。
Tao left: Pockets. Big ones. For buns. | 口袋。大的。裝包子用。
Lan: A silk gown with bun pockets. Fu? | 有包子口袋的絲綢裙。福管家？
Fu right: Thirty-one years, and now I have heard everything. | 縫了三十一年，這下我什麼都聽過了。
backdrop goods 49
narrator hide: Fu cut a gown of peach silk, with an apron to match and two deep pockets. | 福管家裁了一件桃紅絲裙，配一條圍裙，兩個深口袋。
Tao left: It's perfect! Let me try it on in the kitchen. | 太完美了！我到廚房去試穿。
Fu right: Madam, not the kitchen... | 姑娘，別進廚房……
backdrop 2
narrator hide: There was a splash. Then a very quiet silence. | 嘩啦一聲。接著是很安靜的沉默。
Tao left: The soy jar was on the shelf. Then it wasn't. | 醬油罐本來在架子上。然後就不在了。
Fu right: The apron. The silk apron. | 圍裙。那條絲綢圍裙。
Wen right: Nobody panic. I have read that soy comes out with... with... No. It does not. | 大家別慌。書上說醬油可以用……用……不，洗不掉。
narrator dim: Someone knocked. It was Wan, the umbrella painter of Dawn, come to sell a parasol. | 有人敲門，是早鎮畫傘的晚姨，來賣陽傘。
Wan right: Oh, what a lovely stain. May I? | 哎，好漂亮的污漬。讓我試試？
narrator dim: With three strokes of her brush, the soy became a branch of plum blossom. | 她的筆一刷、二刷、三刷，醬油漬成了一枝梅花。
Tao left: It's even better than before! Wan, you're a wonder. | 比原來還好看！晚姨，你真神。
Wan right: Every stain is a flower that nobody has painted yet. | 每塊污漬，都是還沒人畫的花。
Fu right: I shall hang that over my door. And keep the soy on a lower shelf. | 這句我要掛在門上。醬油也改放矮一點的架子。

chapter 4
backdrop 15
narrator hide: On the last day of the month, the whole inn went to Lan's garden in new clothes. | 月底那天，客棧一夥人穿著新衣裳去了蘭小姐的園子。
Lan right: Come in, come in! Let me see you all! | 快進來，快進來！讓我看看大家！
Tao left: Peach silk, plum blossom, and two pockets full of buns. | 桃紅絲綢、梅花圍裙，外加兩口袋包子。
Wen right: Ink blue, five pockets. The fifth is empty, for now. | 墨藍色，五個口袋。第五個暫時空著。
Dun left: Brown. Like bread. | 棕色。像麵包。
narrator dim: Dun's new coat fitted so well that he stood a little taller, which is a lot. | 大墩的新袍子太合身，他站得更挺了些，那可不是一點點。
Cat right: And purple. Do not look straight at me. I am dazzling. | 還有紫色。別直視本貓，太耀眼了。
narrator dim: The cat wore a purple hat with a feather. It had not asked. It had simply taken. | 貓戴著插羽毛的紫帽。牠沒問，直接拿了。
backdrop 9
Lan right: Everyone sit together. My table has no top and no bottom. | 大家坐一起。我的桌子不分上座下座。
Fu left: Thirty-one years, and this is the first time I've sat at this table. | 三十一年，我頭一回坐上這張桌子。
Lan: Then you shall have the first peach bun, Fu. You made us all beautiful. | 那第一個壽桃給你，福管家。是你讓大家這麼好看。
Tao left: Peach buns! I brought some. In my pockets. | 壽桃！我帶了一些，在口袋裡。
Wen right: So that is what the pockets were for all along. | 原來口袋一直是為了這個。
narrator dim: The buns were still warm. Silk, it turns out, keeps a bun very well. | 壽桃還是熱的。原來絲綢很能保溫。
Yun right: Happy birthday, Lan. You eat like a proper guest now. | 蘭丫頭，生辰快樂。現在你吃飯有客人的樣子了。
Lan right: Because I'm never a guest alone any more. | 因為我再也不是一個人做客了。
Dun left: More buns? | 還要包子嗎？
Lan: Always. | 永遠要。
narrator hide: They ate until the lanterns came on, and nobody spilled anything on anything. | 他們一直吃到點燈，誰也沒把什麼灑到什麼上。
Tao left: ...Almost nobody. Wan, bring your brush! | ……差不多沒有。晚姨，帶上你的筆！
