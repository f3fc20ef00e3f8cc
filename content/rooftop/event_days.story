# The eight days of the new year, as the inn keeps them on its rooftop.
rooftop event

# New Year's Eve: the reunion supper, and the first fireworks.
eventday 0
narrator hide: The last night of the year. The inn shut early, and the supper was carried up to the roof. | 除夕夜。客棧早早打烊，年夜飯端上了屋頂。
Tao left: Everyone's here! Then the reunion supper can start. | 人都到齊了！年夜飯可以開動了。
Wen right: A whole fish, uncut, so that the year ends with something left over. | 一整條魚，不切開，年年有餘。
Dun left: I will not eat the fish. I will save it. For luck. | 魚我不吃。留著。討吉利。
Cat right: I will eat the fish. For balance. | 本掌櫃來吃。求平衡。
Tao left: Listen! It's starting. | 聽！開始了！
narrator dim: The first firework went up from the river and burst over the town, a golden chrysanthemum. | 第一支煙火從河邊升起，在鎮上空炸開，像一朵金菊。
Wen right: Another! And another! The whole sky is celebrating. | 又一支！又一支！整片天都在過年。
Dun left: Loud. But not geese. I like it. | 很吵。但不是鵝。我喜歡。
Tao left: Granny used to say the noise scares the old year off. It runs and never comes back. | 婆婆說，炮聲會把舊年嚇跑，跑了就不回來。
Cat right: It has scared me off the chimney. I shall come back, however. | 把本掌櫃也從煙囪上嚇下來了。不過本掌櫃會回來的。
narrator dim: They ate dumplings, and the fish looked on, whole and lucky. | 大家吃著餃子，那條魚整整齊齊地在一旁看著。
Tao left: I put a coin in one dumpling. Whoever finds it has luck all year. | 我在一顆餃子裡包了銅錢。誰吃到，整年走運。
Wen right: I have found it. With a tooth. | 在下吃到了。用牙齒吃到的。
Dun left: Lucky tooth. | 幸運的牙。
narrator dim: Nobody was allowed to sleep. Staying up keeps the old ones well, so everyone stayed. | 誰也不准睡。守歲是為長輩祈福，所以大家都守著。
Tao left: I'm not tired at all. I'm just resting my eyes for a moment. | 我一點也不睏。只是讓眼睛休息一下。
Wen right: She is asleep. Should we wake her? | 她睡著了。要叫醒她嗎？
Cat right: Let her be. I shall stay up for her. I am a cat. We are awake professionally. | 讓她睡吧。本掌櫃替她守。貓天生就是守夜的。
narrator dim: At midnight the whole town cheered, and the new year came up the ladder to the roof. | 子時一到，全鎮歡呼，新年順著梯子爬上了屋頂。
Tao left: Happy new year! Who said I was asleep? | 新年快樂！誰說我睡著了？

# New Year's Day: new clothes, greetings, and no sweeping.
eventday 1
narrator hide: The first day of the year. Everyone on the roof wore something new and slightly too stiff. | 大年初一。屋頂上人人穿著新衣，新得有點硬。
Tao left: Happy new year! May the pots never empty and the guests never stop! | 新年好！祝鍋裡常滿，客人不斷！
Wen right: And may the accounts balance, which would be a first. | 祝帳目平衡，那可是頭一回。
Dun left: New shoes. They squeak. | 新鞋。會叫。
Cat right: I have a new ribbon. I did not ask for it, and I am wearing it with dignity. | 本掌櫃有條新緞帶。沒要過，但戴得很體面。
Tao left: Nobody sweep today, remember. You'd sweep the luck right out of the door. | 記住，今天誰都不准掃地。會把福氣掃出門。
Wen right: There are peanut shells from here to the stairs. | 花生殼從這裡一路鋪到樓梯口。
Tao left: Lucky peanut shells! Leave them. | 吉利的花生殼！留著。
narrator dim: Children came up the street in red, bowing to every door for a red envelope. | 一群穿紅衣的孩子沿街走來，逐家拜年討紅包。
Dun left: They are bowing to me. | 他們在向我鞠躬。
Wen right: You are standing in front of the door, Dun. You are the door. | 你站在門前面，大墩。你就是門。
Tao left: Then the door gives everyone an envelope. Here, Dun. Hand them out. | 那門就給每人一個紅包。來，大墩，發下去。
narrator dim: Dun gave out envelopes with great care, one to each child and two to the smallest. | 大墩很仔細地發紅包，每個孩子一個，最小的兩個。
Cat right: I also am small. I have received nothing. | 本掌櫃也很小。什麼也沒收到。
Tao left: Here's yours. A fish-shaped one. | 給你的。魚形的。
Cat right: Acceptable. Happy new year, staff. | 尚可。新年好，各位員工。
narrator dim: Below, the whole town was visiting the whole town, and the street was a river of red. | 樓下全鎮的人互相拜年，整條街成了一條紅河。
Wen right: In my village we visited eleven houses on the first day. I was sick on nine of them. | 我們村裡初一要拜十一家。在下在九家吃撐了。
Tao left: Only nine? You need more practice. | 才九家？還得多練練。
Dun left: I will practise. | 我會練。
narrator dim: The first night of the year came down quietly, and nobody swept a single shell. | 新年第一夜靜靜降臨，一片花生殼也沒人掃。
Tao left: That's the whole year's luck, right there on the floor. | 整年的福氣，全在地上了。

# The second day: visitors, and a letter that came a year late.
eventday 2
narrator hide: The second day of the year, when families go visiting. A courier was running up the street. | 大年初二，走親戚的日子。街上有個信差跑了過來。
Lark right: Letter for the Hearth Inn! Urgent! | 老灶房客棧的信！急件！
Tao left: Lark! Happy new year! Who's it from? | 雲雀！新年好！誰寄來的？
Lark right: From your granny. She wrote it last New Year. I came as fast as I could. | 你婆婆寄的。去年過年寫的。我已經盡快跑來了。
Wen left: A year is fast, for you. We are honoured. | 一年，對你來說算快的。我們很榮幸。
Tao left: Read it, Wen! Read it out! | 文硯，快念！念出來！
Wen left: "Tao. Eat well. Wear the coat. Don't let the cat do the accounts." | 「阿桃。好好吃飯。穿外套。別讓貓管帳。」
Cat right: Slander. From a year away. | 誹謗。還是隔了一年的。
Wen left: "P.S. The dumpling coin goes in the third dumpling from the left. Always." | 「又及：銅錢要包在左邊數來第三顆。永遠如此。」
Tao left: So that's how she always knew who'd get it! | 原來她每年都知道誰會吃到！
Dun left: She always gave it to me. | 她每年都給了我。
narrator dim: Tao read the letter again by herself, then folded it into her sleeve, where it stayed. | 阿桃自己又讀了一遍，折好收進袖子，一直沒拿出來。
Lark right: I have to run. There's a letter for the capital from three years ago. | 我得跑了。有封寄往京城的信，三年前的。
Tao left: Not before supper! Nobody leaves this inn hungry on a visiting day. | 吃了飯再走！走親戚的日子，誰也不能空著肚子離開。
Lark right: Then I'll be late. Nobody will notice. | 那我就遲一點。反正沒人會發現。
narrator dim: They fed Lark three bowls of noodles and a sweet bun for the road. | 他們給雲雀吃了三碗麵，還塞了一個甜包子路上吃。
Wen left: When you reach her, Lark, tell her we are well. | 雲雀，你見到她時，告訴她我們都好。
Lark right: I'll tell her. In about a year. | 我會說的。大概一年後吧。
Tao left: That's all right. She'll know anyway. She always does. | 沒關係。她反正會知道。她一向都知道。
narrator dim: Lark was gone down the street in a blur, and came back twice for a forgotten hat. | 雲雀一溜煙跑下街，又因為忘了帽子跑回來兩趟。
Dun left: Fast. Very late. But fast. | 很快。很遲。但很快。
Cat right: I shall reply to the accounts remark in writing. Wen, take a letter. | 關於管帳那句話，本掌櫃要書面回覆。文硯，記下來。
Wen left: Of course. Delivery in a year or so. | 遵命。大約一年後送達。

# The third day: stay at home, and let the mice marry.
eventday 3
narrator hide: The third day of the year: one stays home, quarrels with nobody and goes to bed early. | 大年初三，不出門、不吵架、早早睡。
Wen left: It is also the night the mice hold their weddings. One leaves out rice for them. | 據說這一夜老鼠娶親。要撒些米給牠們。
Tao right: A mouse wedding! Do they have a little red sedan chair? | 老鼠娶親！有小紅轎子嗎？
Dun left: And a tiny drum. | 還有小鼓。
Cat right: And a guest list, which I am not on. I take this personally. | 還有賓客名單，本掌櫃不在上面。這很傷人。
Tao right: You'd eat the bride. | 你會把新娘吃掉。
Cat right: I would congratulate the bride. Closely. | 本掌櫃會恭喜新娘。近距離的。
narrator dim: Tao scattered rice along the eaves, and a lantern was left burning low for the procession. | 阿桃沿著屋簷撒了米，還留了一盞小燈給迎親隊伍。
Wen left: Tonight, by custom, the cat also sleeps early. | 按習俗，今晚貓也得早睡。
Cat right: Who wrote this custom? I wish to see the paperwork. | 這習俗是誰定的？本掌櫃要看文件。
Dun left: I will hold the cat. Gently. | 我來抱著貓。輕輕的。
narrator dim: Dun held the cat in his lap, and the cat decided, after some thought, to allow it. | 大墩把貓抱在腿上。貓想了想，決定准了。
Tao right: Listen. Can you hear a tiny drum? | 聽。有沒有聽見小鼓聲？
Wen left: I hear Dun's stomach. | 在下聽見大墩的肚子。
narrator dim: In the morning the rice was gone from the eaves, and nobody had quarrelled at all. | 第二天早上，屋簷的米不見了，也沒有人吵過一句。
Tao right: They must have had a lovely wedding. | 牠們一定辦了一場好婚禮。
Cat right: I was not invited, and I slept wonderfully. Both facts stand. | 本掌櫃沒被邀請，而且睡得極好。兩件事都屬實。

# The fourth day: the kitchen god comes home.
eventday 4
narrator hide: The fourth day of the year, when the kitchen god comes back from his report in heaven. | 大年初四，灶王爺從天上述職回來。
Tao left: He's been gone since before New Year, telling heaven everything we did in the kitchen. | 年前他就上天去了，把我們廚房裡的事全說給天聽。
Wen right: Everything? Including the soup in the month of rain? | 全部？連雨季那鍋湯也說了？
Dun left: That soup was brave. | 那鍋湯很勇敢。
Cat right: We smeared his lips with honey before he left. He can only have said sweet things. | 他走前我們在他嘴上抹了蜜。他只能說甜話。
Tao left: Now we welcome him back. New picture by the stove, incense, and a good supper. | 現在要接他回來。灶邊換新像，點香，再煮頓好飯。
narrator dim: Tao pasted the new picture over the stove, and the kitchen god smiled as if he'd never left. | 阿桃貼好新灶像，灶王爺笑瞇瞇的，像從沒離開過。
Wen right: He looks well rested. Heaven must have a good kitchen. | 他氣色不錯。天上廚房應該很好。
Tao left: Not as good as ours. He came back, didn't he? | 沒我們的好。他不是回來了嗎？
narrator dim: They carried a bowl of everything up to the roof, so that he could see the whole town fed. | 每樣菜盛一碗端上屋頂，讓他看看全鎮都吃飽了。
Dun left: Welcome home, kitchen god. The stove missed you. | 灶王爺，歡迎回家。爐子想你了。
Cat right: I also missed him. There was nobody to blame for the burnt rice. | 本掌櫃也想他。飯燒焦了都沒人能怪。
Wen right: Will he report us again next year? | 明年他還會去告狀嗎？
Tao left: Of course. So let's give him something good to say. | 當然。所以我們要讓他有好話可說。
narrator dim: The stove below was lit again, and it burned steadily all night, the way a happy stove does. | 樓下爐火重新點起，整夜穩穩燒著，像座高興的爐子。
Dun left: He is pleased. | 他很滿意。
Tao left: Then so am I! Tomorrow, we cook like he's watching. | 那我也是！明天開始，照他在看著那樣做菜。

# The fifth day: welcoming wealth, and a rich visitor.
eventday 5
narrator hide: The fifth day, when the god of wealth is welcomed in with firecrackers and dumplings. | 大年初五，放鞭炮、吃餃子，迎財神。
Wen left: By tradition, the first guest through the door today brings the year's fortune. | 按傳統，今天第一個進門的客人，帶來一整年的財運。
Tao right: Then who is it going to be? I hope it's somebody hungry! | 那會是誰？希望是個肚子餓的！
narrator dim: Up the ladder came a round man in gold silk, out of breath and holding a box of oranges. | 梯子上爬來一個穿金緞的胖子，喘著氣，抱著橘子。
Jin right: Happy new year, Hearth Inn! I was passing. On a ladder. As one does. | 老灶房新年好！在下路過。爬梯子路過。常有的事。
Tao right: Boss Jin! You're the first guest of the day. You're our god of wealth! | 金老闆！你是今天第一位客人。你就是我們的財神！
Jin right: Am I? That is the kindest thing anyone has called me. Usually they call me late. | 是嗎？這是我聽過最好聽的話。平常都說我遲到。
Dun left: He brought oranges. Gold ones. | 他帶了橘子。金色的。
Cat left: The oranges may stay. The man may also stay, provisionally. | 橘子可以留下。人也可以暫時留下。
narrator dim: Jin sat down to a plate of dumplings folded like little silver ingots, and went very quiet. | 金老闆坐下吃一盤捏成元寶形的餃子，一下子安靜了。
Jin right: These are folded the way your granny folded them. I washed her dishes, once. | 這餃子的捏法，跟你婆婆一樣。我從前替她洗過碗。
Tao right: Then you can help me fold the next batch! Sleeves up. | 那下一批你來幫我捏！捲起袖子。
Jin right: Me? In silk? Well. Just the once. | 我？穿著綢緞？好吧。就這一次。
narrator dim: The richest man in the province folded forty dumplings, badly, and beamed all evening. | 全省首富捏了四十顆醜餃子，笑了一整晚。
Wen left: His are the lopsided ones. I can tell by the gold thread in them. | 歪的那些是他的。在下從裡面的金線就看得出來。
Jin right: Fortune is lopsided. Everybody knows that. | 財運本來就是歪的。人人都知道。
Dun left: Good god of wealth. Come again. | 好財神。再來。
Tao right: Next year too! Use the stairs, though. | 明年也要來！不過請走樓梯。
Jin right: Where is the fun in stairs? | 走樓梯有什麼意思？

# The sixth day: the shops open, and poverty is sent away.
eventday 6
narrator hide: The sixth day of the year. Every shop on the street took its boards down at once: bang. | 大年初六，街上所有的店一起卸下門板，劈啪一聲。
Tao left: We're open! The first pot's on, and the year has officially begun. | 開張啦！第一鍋已經上爐，今年正式開始了。
Wen right: It is also the day for sending poverty away. One sweeps out the old rubbish at last. | 今天也是送窮的日子。終於可以把舊垃圾掃出去了。
Dun left: The peanut shells. | 花生殼。
Tao left: All of them, now! Every shell from New Year. Out go the bad days! | 全部，現在！過年的每片殼都掃掉。壞日子出去！
Cat right: Careful with the broom. Some of us are not rubbish, and live near the floor. | 掃帚小心點。有些人不是垃圾，只是住得離地面近。
narrator dim: They swept the whole inn from the roof down, and carried the shells out in a great sack. | 他們從屋頂掃到樓下，把花生殼裝進大麻袋扛出門。
Wen right: Where does one send poverty, exactly? Is there an address? | 請問，窮要送到哪裡去？有地址嗎？
Tao left: Far away. Past the river and over the hills. | 很遠的地方。過了河，翻過山。
Dun left: I will carry it. I am good at far. | 我來扛。我很會走遠路。
narrator dim: Dun carried the sack to the end of the street and tipped it into the river, very politely. | 大墩把麻袋扛到街尾，很有禮貌地倒進了河裡。
Dun left: Goodbye, poverty. Do not come back. | 窮，再見。別回來。
narrator dim: When he turned round, the first guests of the year were already queueing at the door. | 他一回頭，今年第一批客人已經在門口排隊了。
Tao left: Look, Wen! A queue! On the very first day! | 文硯你看！排隊！第一天就排隊！
Wen right: Eleven guests. I have written them in the book in my best hand. | 十一位客人。在下用最工整的字記進帳本了。
Cat right: Eleven guests is eleven coins is one fish. I have done the accounts. | 十一位客人是十一文，就是一條魚。帳算好了。
Wen right: That is not how accounts work. | 帳不是這樣算的。
Cat right: It is how my accounts work. | 本掌櫃的帳就是這樣算的。
narrator dim: The kitchen ran all evening, and the roof was warm underfoot from the stoves below. | 廚房忙了一整晚，樓下的爐火把屋頂都烘暖了。
Tao left: I love the first night of business. Everything smells of beginning. | 我最愛開張第一晚。什麼都聞起來像開始。
Dun left: It smells of noodles. | 聞起來像麵。
Tao left: Same thing! | 一樣啊！
Wen right: Takings for the first night: excellent. Outgoings: one sack, to the river. | 首夜進帳：極佳。支出：麻袋一個，入河。
Tao left: Then we're already ahead. What a year it's going to be! | 那我們已經賺了。今年一定很棒！
narrator dim: Up on the roof, the four of them watched the street's lanterns come on one by one. | 屋頂上，他們四個看著街上的燈一盞一盞亮起來。
Cat right: A good start. I shall allow it to continue. | 開頭不錯。本掌櫃准它繼續。

# The seventh day: everybody's birthday, and soup of seven greens.
eventday 7
narrator hide: The seventh day of the year, which is everybody's birthday at once. | 大年初七，人日，是所有人一起過的生日。
Tao left: Happy birthday, everyone! That's all of us a year older. How do you feel? | 大家生日快樂！每個人都大了一歲。感覺怎麼樣？
Wen right: Wiser, I hope. Taller, I doubt. | 希望更聰明了。更高，大概沒有。
Dun left: Same size. Good. | 一樣大。很好。
Cat right: Cats do not age. We improve. | 貓不會老。貓只會變得更好。
Tao left: For the birthday we make seven-green soup. Seven greens for a healthy year. | 人日要煮七菜湯。七樣青菜，保一年平安。
Wen right: I have found six. Cabbage, spinach, celery, garlic shoots, cress and leek. | 找到六樣：白菜、菠菜、芹菜、蒜苗、薺菜、韭菜。
Tao left: Six! We need a seventh. Who's got something green? | 六樣！還差一樣。誰有綠的東西？
Dun left: I have a green hat. | 我有一頂綠帽子。
Tao left: Not the hat, Dun. | 帽子不行，大墩。
Cat right: There is parsley growing in my bed, without my permission. Take it. | 本掌櫃的床上長了香芹，沒經本掌櫃同意。拿去吧。
narrator dim: Seven greens went into the pot, and the soup came up the ladder like a small green cloud. | 七樣青菜下了鍋，湯端上梯子，像一朵綠色的小雲。
Wen right: It tastes of the whole garden at once. | 嘗起來像整座菜園。
Tao left: That's a year of good health, right there. Have some more. | 這就是一整年的好身體。再喝一碗。
narrator dim: They cut little paper people and hung them on the lanterns, one for each of them. | 他們剪了小紙人掛在燈籠上，一人一個。
Dun left: Mine is too big. The paper ran out. | 我的太大了。紙不夠用。
Wen right: Mine has spectacles. I cut them very carefully. | 在下的那個戴眼鏡。剪得非常仔細。
Cat right: Mine has a tail and a look of disapproval. It is very lifelike. | 本掌櫃的那個有尾巴，還一臉不以為然。栩栩如生。
Tao left: And there's one more. For Granny, wherever she's having her birthday. | 還有一個。給婆婆，不管她在哪兒過生日。
narrator dim: The five paper people turned slowly in the warm air, side by side above the roof. | 五個紙人在暖風裡慢慢轉著，並排掛在屋頂上。
Wen right: The new year's week is over, then. Tomorrow is an ordinary day. | 過年這一週就結束了。明天是普通的日子。
Tao left: No day at this inn is ordinary. Tomorrow we've got lunch to cook! | 這家店沒有普通的日子。明天還要煮午飯呢！
Dun left: Lunch. Good. | 午飯。很好。
Cat right: Happy birthday, staff. You may all continue. | 員工們，生日快樂。你們都可以繼續做下去。
