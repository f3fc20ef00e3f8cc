# River: a trading town, the vinegar at last, and the sourest man alive.
story 19

chapter 0
backdrop 6
narrator hide: At the foot of the hills the road met a wide river, and the river met a town. | 山腳下，路碰上一條寬闊的大江，江邊有座鎮。
backdrop 27
narrator: River was all boats, sacks and shouting. Everybody sold something to everybody. | 臨江鎮全是船、麻袋和吆喝，人人賣東西給人人。
Wen left: Tao, look! Every man here has a ledger! And an abacus! And a second abacus! | 阿桃，快看！人人有帳本！有算盤！還有兩個！
Tao right: And every woman has a pot! Something's frying in sugar. Where is it? | 人人都有鍋！有東西在裹糖炸，在哪兒？
Dun left: Jars are heavy. | 罈子很重。
Yun right: Behind the tavern on the quay. Follow the sourest face in town. | 碼頭酒樓後面。跟著全鎮最酸的那張臉走。
narrator dim: Behind the tavern was a yard of great empty vats, and a sign on the gate. | 酒樓後頭是一院子空的大缸，門上掛著牌子。
Wen left: "No wine, no vinegar. Do not ask." | 「沒酒，沒醋。別問。」
Tao left: Hello! We're asking! | 有人嗎！我們來問了！
Chen right: Can't you read? What do you... is that Shi's straw? | 不識字嗎？你們要……那是老石捆的稻草？
Dun left: Two jars. From Shi. | 兩罈。老石給的。
Chen: Two years I've waited. Give them here. Gently! Gently, you great ox! | 等了兩年。拿過來。輕點！輕點，你這頭大牛！
narrator dim: Chen put his ear to one jar and tapped it, as if it might say something. | 老陳把耳朵貼在罈上敲了敲，好像它會說話。
Yun left: Hello, Chen. | 老陳，別來無恙。
Chen: Yun. The wine first, then you. You always came second to the wine. | 雲掌櫃。先看酒，再看你。你向來排在酒後面。
Yun: And you always came second to the vinegar. We were very happy that way. | 你向來排在醋後面。我們都挺滿意的。

chapter 1
backdrop 27
narrator: Chen's kitchen was the tavern's back room. It smelled of vinegar to the rafters. | 老陳的廚房在酒樓後間，醋味一直沖到屋樑。
Tao left: Chen, may we buy some vinegar? A jar? A bottle? A spoon? | 陳伯，能買點醋嗎？一罈？一瓶？一匙？
Chen right: Vinegar's wine that's been left alone for a year. No wine, no vinegar. | 醋是酒放一年放出來的。沒酒，就沒醋。
Wen left: And now that there is wine? | 那現在有酒了呢？
Chen: Now there'll be vinegar. Next spring. | 現在就會有醋了。明年開春。
Tao left: Next spring! Granny, that's a whole year! | 明年開春！婆婆，那是整整一年！
Yun right: I can wait. I learned how at Peony. | 我等得起。我在牡丹鎮學會了。
Wen left: Madam learned it this spring. It has not been tested over a year. | 老夫人今年春天才學會，還沒經過一年考驗。
Chen right: Meanwhile, the tavern's cook has gone to Jade to get rich. Can any of you cook? | 這陣子酒樓廚子跑去碧玉鎮發財了。誰會做菜？
Tao left: Can I cook! | 我會不會做菜！
Dun left: She can. | 她會。
Chen: Good. The boatmen want rice bowls, pork and porridge, and they want it now. | 好。船工要拌飯、要肉、要粥，而且現在就要。
Tao left: What pork? | 什麼肉？
Chen: Sweet and sour. Fried crisp, then sauced. With what vinegar, I couldn't say. | 鍋包肉。炸得脆，再澆汁。用什麼醋，我可不知道。
narrator dim: He looked at the shelf: one small, dusty jar, and a great deal of nothing. | 他看看架子。上頭只有一小罈積灰的老醋。
Chen: Not that one. Don't even look at that one. | 不是那罈。看都別看。

chapter 2
backdrop 27
narrator: At noon the boatmen came up: two crews, one from upstream and one from down. | 中午船工上岸了，兩幫人，一幫上游，一幫下游。
Tao left: Rice bowls! Egg and rice into the mixing bowl, and it mixes itself! | 拌飯！蛋和飯下拌碗，它自己會拌！
narrator dim: A man from upstream stood up. "Egg first." | 上游的一個漢子站起來：「先下蛋。」
narrator dim: A man from downstream stood up. "Rice first." Everybody else stood up too. | 下游的漢子也站起來：「先下飯。」大家全站起來。
Wen right: Tao, I believe this is an old argument. Older than the river, possibly. | 阿桃，在下相信這是老問題了，說不定比江還老。
Dun right: Want me to stand up? | 要我也站起來嗎？
Tao: Not yet. | 先別。
Tao: Look! Egg first, in this bowl. Rice first, in that one. Both mixing. Watch! | 看！這碗先下蛋，那碗先下飯。都在拌。看好！
narrator dim: The bowls turned and turned. Out came two bowls of golden rice, exactly alike. | 兩只碗轉呀轉，倒出兩碗金黃的飯，一模一樣。
Tao: There. It comes out the same either way. | 瞧，怎麼下都一樣。
narrator dim: Both crews looked at the bowls. They looked very upset. | 兩幫人看著碗，看起來非常難過。
Wen left: Oh dear. Tao, I think you have taken away their only argument. | 哎呀。阿桃，你好像把他們唯一能吵的事拿走了。
Tao right: Then what will they argue about? | 那他們要吵什麼？
Yun right: Prices. It's a trading town. Eat, all of you. | 吵價錢。這是商鎮。都給我吃。
narrator dim: They ate, and then argued happily about the price of rice until dark. | 他們吃完，開開心心吵米價，吵到天黑。
Dun left: Good. Nobody stood up. | 好。沒人站起來。

chapter 3
backdrop 12
narrator: Next morning Wen went for sugar, and came back four hours later with none. | 隔天早上文硯去買糖，四個時辰後回來，沒有糖。
Tao left: Wen! Where's the sugar? | 文硯！糖呢？
Wen right: I passed the counting house. Their sums were wrong. I could not walk past. | 在下路過商行，見他們帳算錯了，實在走不過去。
Wen: An error of three coins in forty thousand. It had hidden for six years. | 四萬文裡錯了三文，藏了六年。
Yun left: And you found it. | 讓你找到了。
Wen: In a quarter of an hour. They all clapped. Nobody has ever clapped me. | 一刻鐘就找到。全場起立鼓掌，從沒人為我鼓掌過。
Tao left: Wen, that's wonderful! | 文硯，太好了！
Wen: They have offered me a post. Chief clerk. With a hat. A real one, with wings. | 他們請在下當總帳房。有官帽，真的，帶翅膀的。
Dun left: Wings? | 翅膀？
Wen: On the hat, Dun. Not on me. | 帽子上的，大墩。不是我身上。
Tao left: Will you take it? | 你要去嗎？
Wen: I... don't know. I failed four times. This would be a post I didn't fail. | 在下……不知道。考了四次都落榜。這回沒落榜。
Wen: My mother would be so proud. She'd tell the whole of Canal. | 家母一定很驕傲，會告訴整個運河坊。
Yun left: Think about it as long as you like. But go and buy the sugar first. | 想多久都行。不過先去把糖買回來。
Wen: Yes, Madam. | 是，老夫人。
narrator hide: He came back with the sugar in two hours, and one more error, found on the way. | 兩個時辰後他帶著糖回來，路上又抓到一筆錯帳。

chapter 4
backdrop 2
narrator: Tao cut the pork, fried it crisp, and made the sauce with a trader's vinegar. | 廚房裡，阿桃切肉、炸脆，用販子的醋調汁。
Tao left: Chen, taste! Sweet and sour pork! | 陳伯，嚐嚐！鍋包肉！
narrator dim: Chen tasted. His face, which was sour already, became sad as well. | 老陳嚐了。他那張本來就酸的臉，又多了點傷心。
Chen right: That's not sour. That's sad. | 這不是酸，是傷心。
Tao: Sad? It's pork! Pork can't be sad! | 傷心？這是肉！肉怎麼會傷心！
Chen: This pork's had bad news. Your vinegar is made of water and envy. | 這塊肉聽到壞消息了。你的醋是水和眼紅做的。
Yun right: Sugar first. The vinegar at the very end, off the fire, so it sings. | 先下糖。醋最後下，離了火再下，它才會唱。
Tao: Sings? | 唱？
Yun: When the sauce hits the hot pork, you'll hear it. I judge it by ear, these days. | 汁澆上熱肉那一刻，你會聽見。我現在靠耳朵判斷。
narrator dim: Tao tried again: sugar first, vinegar last, off the fire. The sauce went on. | 阿桃再試。先下糖，醋最後，離火。汁澆上肉。
narrator dim: It made a small, damp noise, like a sigh. | 發出輕輕的、濕濕的一聲，像嘆氣。
Yun: That's a sigh. It wants to sing. It hasn't got the voice. | 那是嘆氣。它想唱，沒那副嗓子。
Tao: The vinegar? | 是醋的關係？
Chen right: The vinegar. Good vinegar sings. This stuff can only sigh. | 是醋。好醋會唱。這種只會嘆氣。
Tao: Then lend me a spoon of the old one. Just one! | 那借我一匙老醋。一匙就好！
Chen: No. | 不行。

chapter 5
backdrop 17
narrator: At dusk, with the boats tied up, Dun and Wen sat on the quay with corn porridge. | 傍晚船都靠了岸，大墩和文硯捧著玉米粥坐在碼頭。
Wen left: Dun, a chief clerk earns forty times what Tao pays me. | 大墩，總帳房的工錢是阿桃給的四十倍。
Dun right: Tao pays you in flatbread. | 阿桃付你燒餅。
Wen: Exactly. Forty times the flatbread. I have done the sum. | 正是。四十倍的燒餅。在下算過了。
Dun: That's a lot of flatbread. | 好多燒餅。
Wen: I would have a desk, a window, a hat with wings. Nobody would drop a door on me. | 有書桌、有窗、有帶翅的帽子，沒人拿門板砸我。
Dun: Stay, then. If you want. | 那就留下。你想的話。
Wen: And who would count the flatbread at the Hearth? You? | 那老灶房的燒餅誰來數？你嗎？
Dun: I'd try. | 我試試。
Wen: You count to eleven, and then you say "and four". | 你數到十一，就說「再加四」。
Dun: Eleven's plenty. | 十一就夠了。
narrator dim: They ate the porridge. It was sweet, and yellow, and warm all the way down. | 他們喝著粥。又甜又黃，一路暖到肚底。
Dun: Wen. | 文硯。
Wen: Yes? | 嗯？
Dun: I'd miss you. | 我會想你。
Wen: ...Dun, that is the longest speech you have ever made to me. | ……大墩，這是你對在下說過最長的一段話。

chapter 6
backdrop 27
narrator: Before dawn, Granny found Chen in the yard, sitting among his empty vats. | 天沒亮，婆婆在院裡找到老陳，他坐在空缸中間。
Yun left: You used to sing to them. Badly. | 你以前會對著缸唱歌。唱得很難聽。
Chen right: They liked it. Vinegar likes a sour voice. | 它們喜歡。醋就愛酸嗓子。
Yun: That small jar on the shelf. Is it what I think it is? | 架上那小罈，是我想的那罈嗎？
Chen: The first I ever made. Shi's wine, my vinegar, forty years in the jar. | 我做的頭一罈。老石的酒，我的醋，放了四十年。
Yun: Why keep it? | 留著做什麼？
Chen: For a cook who deserved it. None came. Then you came, and you can't taste. | 留給配得上的廚子。沒人來。來了你，又嚐不出。
Yun: I can't. But she can. | 我嚐不出。可是她能。
narrator dim: In the kitchen, Tao was already chopping pork and singing, badly. | 廚房裡，阿桃已經在切肉，還在唱歌，很難聽。
Chen: She sings like you. | 她唱得跟你一樣。
Yun: Worse. I taught her. | 更難聽。我教的。
Chen: Hm. If she makes the pork sing, the jar is hers. Not before. | 哼。她的肉要是能唱，這罈就歸她。之前休想。
Yun: That's what I hoped you'd say, you sour old thing. | 我就盼你這麼說，你這酸老頭。
Chen: Sourest man alive. Shi said so, did he? | 天下最酸的人。老石這麼說的？
Yun: He did. | 他說的。
Chen: Good man, Shi. He always knew how to pay a compliment. | 老石是好人。一向很會誇人。

chapter 7
backdrop 2
narrator: Chen set the small jar on the bench, and folded his arms. | 老陳把小罈擱在檯上，雙手抱胸。
Chen right: One spoon. One dish. Make it sing. | 一匙。一盤。讓它唱。
Tao left: One spoon! What if I get it wrong? | 一匙！萬一我做錯了呢？
Chen: Then it's a very sad spoon. | 那就是很傷心的一匙。
Wen right: You've fed a girl who wouldn't eat and a man who'd never had lunch. Pork's easy. | 不肯吃飯的、沒吃過午飯的，你都餵過。肉不難。
Tao: But this is for Chen. Chen's the sourest man alive! | 可是這回是給陳伯吃。他是天下最酸的人！
Yun right: Then don't cook for Chen. Cook for whoever's hungriest. You do best then. | 那就別做給他。做給最餓的人。你那樣最拿手。
Tao: Whoever's hungriest... Dun, are you hungry? | 最餓的人……大墩，你餓嗎？
Dun right: Always. | 一直都餓。
Tao: Not you. Somebody hungrier. | 不是你。要更餓的。
narrator dim: Down on the quay, a boy off a rice boat was looking up at the kitchen window. | 碼頭上，米船上的小男孩正抬頭望著廚房的窗。
Tao: Him. He's been unloading since dawn, and he's had nothing. | 就他。他天亮就在卸貨，什麼都沒吃。
narrator dim: Tao fried pork for the boy. Sugar first; vinegar last, off the fire, one spoon. | 阿桃為那孩子炸肉。先下糖，醋最後，離火，一匙。
narrator hide: The sauce hit the hot pork, and it sang: a bright crackle, like firecrackers. | 汁一澆上熱肉，肉就唱了：劈啪脆響，像一串鞭炮。
Yun right: There. Do you hear it? | 聽見沒？
Chen right: ...I hear it. | ……聽見了。

chapter 8
backdrop 2
narrator: The boy ate the whole plate standing up, and then sat down to lick it. | 男孩站著吃完一整盤，又坐下來舔盤子。
Tao left: Chen? Was it...? | 陳伯？這樣……行嗎？
narrator dim: Chen took the last piece. He chewed. His face unfolded, slowly, like a sail. | 老陳拿起最後一塊嚼著，臉慢慢舒展開，像張帆。
Chen right: That's sour. | 真酸。
Tao: Is that good? | 這是好還是不好？
Yun right: From him, that's a poem. | 從他嘴裡說出來，那是一首詩。
Chen right: The jar's yours. Forty years, and it went on a plate of pork for a boat boy. | 罈子歸你了。四十年，最後澆在給船童的肉上。
Chen: Best use it ever had. | 這是它最好的用處。
Tao: Granny! Granny, we've got the vinegar! | 婆婆！婆婆，醋拿到了！
Yun left: I know. I was standing here. | 我知道。我就站在這裡。
narrator dim: Wen came in, out of breath, holding a hat with wings. | 文硯喘著氣跑進來，手裡拿著一頂帶翅的帽子。
Wen right: I am giving it back. I came to tell you first. | 在下要把它還回去。先來告訴你們。
Tao left: Wen! A hat with wings! | 文硯！帶翅的帽子耶！
Wen: I already have a ledger. It has an oven in it, a whole roof, and everybody. | 在下已有帳本。爐一座，屋頂一整片，人全到齊。
Wen: The counting house can count itself. I told them where errors like to hide. | 商行自己會算。在下告訴他們錯帳愛藏在哪裡了。
Dun left: Good. | 好。

chapter 9
backdrop 27
narrator: Shi's wine went into the vats, and Chen sang to it, very badly. | 老石的酒下了缸，老陳對著缸唱歌，難聽極了。
Chen right: Next spring it'll be vinegar. I'll send you a jar. | 明年開春就成醋了。我寄一罈給你們。
Wen left: With whom? | 託誰送？
Chen: There's a courier who comes through. Very fast, a girl. Lark. | 有個信差會經過。跑得飛快的姑娘，叫雲雀。
Tao right: Lark! Then we'll have it in about four years. | 雲雀！那我們大概四年後會收到。
Dun left: Maybe five. | 也許五年。
narrator dim: Tao opened the little jar, very carefully, and held it under Granny's nose. | 阿桃小心打開小罈，湊到婆婆鼻子底下。
Yun right: Well? You'll have to tell me. That's why I brought you. | 怎樣？你得告訴我。所以我才帶你們來。
Tao left: It smells... like your kitchen. Like the Hearth on dumpling day. | 聞起來……像你的廚房。像老灶房包餃子那天。
Yun: Good. Then that's the right one. | 很好。那就是這罈沒錯。
Yun: Of course, a vinegar as good as that wants a dumpling to match. | 當然，這麼好的醋，得配上好的餃子。
Chen right: The best dumplings on the river are at Jade. A day downstream, by boat. | 江上最好的餃子在碧玉鎮。坐船順流一天。
Yun right: A day! That's nothing. We'll just pop. | 一天！那不算什麼。我們就去一趟。
Wen left: Madam, that is how every one of these journeys began. | 老夫人，每一趟都是這麼開始的。
Yun: Tao. Have you got your coat? | 阿桃，外套帶了嗎？
Tao left: It's nearly summer, Granny! ...Oh, all right. I'll carry it. | 都快夏天了，婆婆！……好啦，我拿著就是。
narrator hide: They took the morning boat downstream, the little jar wrapped in Tao's coat. | 他們搭早班船順流而下，小罈就包在阿桃的外套裡。
