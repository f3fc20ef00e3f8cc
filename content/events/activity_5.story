# Wen's mother brings him the robe of an official, and the Hearth holds its first court.
person 48 WenRobe | Wen | 文硯
activity 5

chapter 0
backdrop 1
narrator hide: On a quiet morning a lady came into the Hearth Inn, and the morning stopped being quiet. | 一位夫人走進老灶房，早上就不再安靜了。
Shu right: So. This is where my son the scholar keeps himself. | 哼。原來我那讀書的兒子窩在這裡。
Wen left: Mother! You didn't write! | 娘！您怎麼沒來信！
Shu right: I wrote a month ago. I gave it to a courier called Lark. | 一個月前就寫了，交給一個叫雲雀的信差。
Tao left: Then it'll come next spring. Sit down, Mistress Shu. Lunch? | 那明年春天會到。舒夫人請坐。吃午飯嗎？
Shu right: Later. First, this. I have carried it from Canal on my knees. | 待會兒。先看這個，我從運河坊一路抱來的。
narrator dim: In a long box lay a robe of purple silk with clouds, and a tall black hat with wings. | 長盒裡是件雲紋紫綢袍，和一頂帶翅的黑官帽。
Wen left: Mother, that is an official's robe. | 娘，這是官袍。
Shu right: I had it made after your first examination. I have let the hem down four times. | 你頭一回赴考後我就做了。下擺放長過四次了。
Wen left: Mother, I failed the first examination. And the second, third and fourth. | 娘，在下頭一回沒考中。第二、三、四回也沒有。
Shu right: I know. You were being modest. And now you have passed, so here it is. | 我知道，你是謙虛。如今考中了，袍子就拿出來了。
Wen left: I passed, yes. But I declined the post. I keep the books here, and a seal. | 是考中了，但在下辭了官，留在這裡管帳。
Shu right: Declined. Nobody declines. Dun, tell him. | 辭官。誰會辭官？大墩，你跟他說。
Dun right: He did. | 他辭了。
Shu right: Well. Nobody in Canal knows that. Put it on. | 哼。運河坊沒人知道。穿上。
Yun right: Let the boy eat first, Shu. A robe looks better on a full stomach. | 先讓孩子吃飯，舒夫人。吃飽了，袍子才撐得起來。
Shu right: Yun. You're back. Where have you been these three years? | 雲婆婆。您回來了。這三年您去哪兒了？
Yun right: Out for salt. | 買鹽。
Shu right: That's what I tell people about Wen. "Out for the examination." | 我跟人說文硯也是這樣：「考試去了。」
Cat right: Nobody told me an official was coming. I would have had the cushion beaten. | 沒人說有官老爺要來。不然我就叫人拍打坐墊了。
narrator hide: After lunch, Wen took the box upstairs, as slowly as a man going to his own examination. | 午飯後，文硯捧著盒子上樓，慢得像去赴考。

chapter 1
backdrop 1
narrator hide: When he came down again, the whole inn stood up without meaning to. | 他再下樓時，全店的人不由自主站了起來。
WenRobe left: It fits. It fits exactly. That is what frightens me. | 合身。分毫不差，在下正是因此害怕。
Shu right: Of course it fits. I know your shoulders. I made your first jacket. | 當然合身。你第一件衣裳就是我做的，我清楚。
Tao right: Wen, you look like you're about to sentence someone to lunch. | 文硯，你看起來像要判人吃午飯。
WenRobe left: Tao, please. I feel that I ought to be stern. It is the hat. | 阿桃，別鬧。在下覺得該嚴肅些，都是帽子害的。
narrator dim: The hat had two long black wings, one on each side, as wide as a doorway. | 帽子兩側各有一片長長的黑翅，寬得跟門一樣。
WenRobe left: Excuse me. I shall fetch the ledger from the kitchen. | 失陪。在下去廚房拿帳本。
narrator dim: Wen walked to the kitchen door, and stopped, because his hat did not. | 文硯走到廚房門口就停了，因為帽子先撞上了門框。
WenRobe left: Ah. | 啊。
Dun right: Sideways. | 側著走。
narrator dim: Wen went in sideways. Then he could not turn round, and came out backwards. | 文硯側身進去，卻轉不了身，只好倒退出來。
Yun right: In my day officials sent their servants for the ledger. That is why. | 從前官老爺都叫僕人拿帳本，原來是這個緣故。
Tao right: You can have your lunch through the window, Wen. I'll hand it out to you. | 午飯從窗口遞給你好了，文硯。
WenRobe left: The fifteenth scholar in the land, dining through a window. | 天下第十五名，隔著窗戶吃飯。
Shu right: Fifteenth! I shall tell Canal fifth. Nobody there can count. | 十五名！回運河坊我就說第五名。那兒沒人會算數。
WenRobe left: Mother, the whole of Canal can count. I taught half of them. | 娘，運河坊人人會算數，一半是在下教的。
narrator dim: The Cat climbed the stairs, jumped, and landed on the left wing of the hat. | 貓掌櫃爬上樓梯一跳，落在帽子的左翅上。
Cat right: Carry on. I am inspecting the roof. | 繼續。我在巡視屋頂。
narrator hide: Wen carried on, very carefully, with a cat on his hat and his mother behind him, beaming. | 文硯小心地走著，帽上蹲著貓，身後跟著笑開的娘。

chapter 2
backdrop 4
narrator hide: Word went down the street that there was an official at the Hearth. People began to come. | 街上傳開了，說老灶房來了官老爺，人紛紛上門。
narrator dim: A woman had lost a hen. A man's neighbour's tree hung over his wall. A boy had a sore tooth. | 有人丟了雞，有人嫌鄰居的樹伸過牆，有孩子牙疼。
WenRobe left: The tree: cut it where it crosses, and share the plums. The hen is in our yard. | 樹：越牆的部分剪掉，梅子兩家分。雞在咱們後院。
WenRobe left: The tooth is not law. It is Doctor Ma. But here is a sweet for being brave. | 牙齒不歸律法管，歸麻大夫管。不過勇敢的給顆糖。
Tao right: Wen! You're good at this! | 文硯！你很會嘛！
WenRobe left: I have read every law book twice. It is the first time anyone has asked. | 律書在下都讀了兩遍。頭一回有人問。
Shu right: You see? A magistrate. I always said so. | 你們看吧？就是個知縣。我一直這麼說。
backdrop 1
narrator hide: Then the door flew open, and Jin came in waving a piece of paper. | 這時門被撞開，金老闆揮著一張紙衝進來。
Jin right: Justice! I want justice! Are you the official? Oh. It's you. Well, you'll do. | 公道！我要討公道！你是官老爺？哦，是你。也行。
WenRobe left: Jin, you wash our plates. You can ask me anything at the sink. | 金老闆，你在這兒洗盤子。有事在水槽邊問就好。
Jin right: Not today. Today I'm a man of property. I have bought the Hearth Inn. | 今天不洗。今天我是有產業的人。我買下了老灶房。
Tao right: From whom? | 跟誰買的？
Jin right: From the landlord. Here is the deed. He signed it himself. | 跟房東買的。這是契書，他親手畫押。
narrator dim: At the bottom of the paper was a paw print, in soy sauce. | 紙的末尾有一個腳印，是醬油蓋的。
Cat right: It was a fair sale. He gave me a whole fish. | 公平交易。他給了我一整條魚。
Yun right: You sold my inn for a fish? | 你拿一條魚就把我的店賣了？
Cat right: A large fish. Also, it is my inn. | 很大一條魚。再說，店是我的。
WenRobe left: Silence. Everybody. The court will sit tomorrow, after lunch. | 肅靜。全體肅靜。本官明日午飯後升堂。
Dun right: Court? | 升堂？
WenRobe left: I have the robe now, Dun. I may as well use it. | 袍子都穿上了，大墩，不用白不用。
narrator hide: Shu wept a little into her tea. She was often proud, but never this proud. | 舒夫人對著茶掉淚。她常驕傲，但從沒這麼驕傲。

chapter 3
backdrop 1
narrator hide: The next day the tables were pushed back, and the Hearth became a court for an afternoon. | 隔天，桌子推到一邊，老灶房當了一下午的公堂。
WenRobe left: The case of Jin against the Hearth Inn, and against a cat. Jin, speak. | 金老闆告老灶房及貓一案。金老闆，陳述。
Jin right: I paid one fish. I have a deed. The landlord sold. I want my inn. | 我付了一條魚，有契書，房東賣了。我要我的店。
WenRobe left: Cat. Are you the landlord of the Hearth Inn? | 貓。你是老灶房的房東嗎？
Cat right: Ask anyone. I inspect the roof. I collect the fish. I direct the repairs. | 隨便問。屋頂我巡，魚我收，修繕我管。
WenRobe left: Granny Yun. Who owns the Hearth Inn? | 雲婆婆。老灶房是誰的？
Yun right: I do. My mother did. Before her, a man who sold dumplings and died laughing. | 我的。我娘的。再之前是個賣餃子、笑著走的人的。
WenRobe left: And did the Cat ever buy it from you? | 那貓有沒有向您買下這間店？
Yun right: The Cat came in out of the rain twelve years ago, and never went out again. | 十二年前貓躲雨進來，就再也沒出去了。
narrator dim: Wen wrote for a long time. He wrote more than anyone had said. | 文硯寫了很久，寫得比大家說的還多。
Tao right: Wen, lunch is getting cold. | 文硯，午飯要涼了。
WenRobe left: Justice is never in a hurry, Tao. But I shall be quick. | 公道從不急，阿桃。不過在下會快一點。
WenRobe left: The law says a man may sell only what is his. So, what does the Cat own? | 律法說，人只能賣自己的東西。那貓擁有什麼？
narrator dim: Everyone looked at the Cat. The Cat looked at the cushion by the stove. | 大家看著貓。貓看著灶邊的坐墊。
Dun right: The cushion. | 坐墊。
WenRobe left: Exactly. The Cat has sat on that cushion for twelve years. It is his by every law. | 正是。貓在那坐墊上坐了十二年，依法歸牠。
WenRobe left: Judgement. Jin has bought the cushion by the stove, for one fish. The sale stands. | 判決：金老闆以一條魚買下灶邊坐墊。交易成立。
Jin right: A cushion! For my best fish! | 一個坐墊！換我最好的魚！
WenRobe left: It is a very good cushion. The Cat has warmed it for twelve years. | 那是個好坐墊，貓替它暖了十二年。
Shu right: Well judged! Well judged, my son! Fifth in the land! | 判得好！判得好，我兒！天下第五！
narrator hide: Jin took his cushion to the sink and sat on it to wash up. He said it was very comfortable. | 金老闆坐著新坐墊洗碗。後來他說很舒服。

chapter 4
backdrop 4
narrator hide: On the third day Shu's sedan chair came to take her home to Canal. | 第三天，舒夫人的轎子來接她回運河坊。
Shu right: Wen. Walk me to the corner. Without the hat, or we shan't get through the gate. | 文硯。送我到街口。別戴帽子，不然出不了大門。
Wen left: Mother, you may keep the robe. I have no post. I only keep the books. | 娘，袍子您帶回去吧。在下沒有官職，只管帳。
Shu right: I know, you foolish boy. I read your letter. The one that came in time. | 我知道，傻孩子。你的信我讀了，準時到的那封。
Wen left: Then why did you bring it? | 那您為什麼還帶來？
Shu right: Because I made it. I wanted to see you in it once. Just once, before I'm old. | 因為是我做的。想看你穿一次，趁我還沒老。
Wen left: Mother, you are already... | 娘，您已經……
Shu right: Careful. You're not an official now. I can still box your ears. | 小心點。你現在不是官了，我還能擰你耳朵。
narrator dim: Wen said nothing, which for Wen was a great deal. | 文硯什麼都沒說。對文硯來說，這已經是千言萬語。
Shu right: Keep it here. Wear it when someone needs a judge. It seems they do. | 留在這兒吧。有人要評理時就穿上，看來常有人要。
Wen left: At the Hearth? | 在老灶房？
Shu right: Everybody quarrels where they eat. Who better to settle it than a bookkeeper? | 人在哪兒吃飯，就在哪兒吵架。誰比帳房更會評理？
narrator dim: The chair went round the corner. Wen stood until it was out of sight, and a little after. | 轎子轉過街角。文硯站到看不見，又多站了一會兒。
backdrop 1
narrator hide: So the Hearth held court every fifth day after lunch, and the robe hung by the kitchen door. | 從此老灶房逢五午後升堂，官袍就掛在廚房門邊。
Tao right: Next case! Lark, against everyone whose letters she's delivered. | 下一案！雲雀，告所有收過她信的人。
Lark right: They keep saying I'm late! I've never been late! I'm just early for next year! | 他們老說我遲到！我從沒遲到！只是提早送明年的！
WenRobe left: The court finds Lark not late, only very early. Next. | 本官判雲雀沒有遲到，只是特別早。下一案。
Lark right: And this came for you, Wen. From your mother. She says she's coming to visit. | 還有你的信，文硯。你娘寄的，說要來看你。
WenRobe left: She has just left. | 她剛走。
Lark right: See? Early! | 看吧？早到了！
Cat right: I wish to appeal about the cushion. The new one is lumpy. | 我要為坐墊上訴。新的那個凹凸不平。
WenRobe left: Case dismissed. The court is going to lunch. | 駁回。本官要去吃午飯了。
narrator hide: And it did, with the hat off, through the kitchen door, like anybody else. | 於是他摘了帽，跟大家一樣，從廚房門進去吃飯。
