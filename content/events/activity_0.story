# Granny's birthday: a longevity noodle that will not stay whole, a rival in the cellar, and an eleventh blue bowl.
activity 0

chapter 0
backdrop 3
narrator hide: The inn was home again, and full, and after closing a little too quiet. | 客棧又成了家，滿滿的，打烊後卻靜得出奇。
Cat right: Tao. A word. Ten days from now it is your grandmother's birthday. | 阿桃，借一步說話。再過十天，是你婆婆的生日。
Tao left: Granny has a birthday? She never said! | 婆婆有生日？她從來沒說過！
Cat: She stopped having them. She says they only come round to count her. | 她不過了。她說生日只會來數她幾歲。
Tao: Then we'll have one for her. A big one. With lunch! | 那我們替她過。辦個大的，有午飯！
backdrop 1
Wen right: A surprise party needs a plan, a budget, and nobody telling Granny. | 驚喜宴要有計畫、有預算，還要沒人去告訴婆婆。
Tao: I'd never tell her! | 我才不會說！
narrator dim: Granny came in from the yard. Tao beamed at her like a lantern with a secret. | 婆婆從院子進來。阿桃笑得像盞藏了秘密的燈籠。
Yun right: What are you grinning at? | 你傻笑什麼？
Tao left: Nothing! Nobody! No birthday! | 沒什麼！沒有人！沒有生日！
narrator dim: Wen closed his eyes. Dun went on drying the same plate. | 文硯閉上了眼。大墩繼續擦同一個盤子。
Yun: Birthday. Hm. If anyone cooks me a longevity noodle, it goes to the geese. | 生日，哼。誰敢給我煮長壽麵，我就拿去餵鵝。
Dun left: Not the geese. | 別餵鵝。
narrator hide: Granny went up to bed, and the stairs complained all the way. | 婆婆上樓睡覺，樓梯一路嘀咕。
Tao left: She said "if anyone". So it has to be someone. | 她說「誰敢」，那就得有人敢。
Cat right: The last man who surprised your grandmother collected taxes. He's a monk now. | 上回給婆婆驚喜的是收稅的，他現在出家了。

chapter 1
backdrop 1
narrator hide: Next morning Wen pinned a plan inside the one cupboard Granny never opened. | 隔天早上，文硯把計畫貼在婆婆從不打開的櫃子裡。
Wen left: Item one: the longevity noodle. One noodle, unbroken, as long as a long life. | 第一項：長壽麵。一根麵，不能斷，跟壽命一樣長。
Tao right: Easy. I make noodles every day. | 簡單。我天天做麵。
Wen: You make short ones. You cut them, with great enthusiasm. | 你做的是短的。你會切，切得很起勁。
Dun left: Item two? | 第二項？
Wen right: The guests. Everyone she has ever cooked with, from here to the capital. | 賓客。從這裡到京城，每個跟她一起下過廚的人。
Tao left: That's half the country! | 那是半個天下！
Wen: Item three: keeping it from Granny. I have marked that one "impossible". | 第三項：瞞著婆婆。這項我註明了「辦不到」。
narrator dim: The cat read the plan over Wen's shoulder, and put a paw below the last line. | 貓從文硯肩後看計畫，一掌按在最後一行底下。
Cat right: Item four: the fish course. For the landlord. | 第四項：魚。給房東的。
Wen left: There is no item four. | 沒有第四項。
Cat: There is now. | 現在有了。
narrator dim: Granny walked past the cupboard. Three people leant on it at once. | 婆婆走過櫃子。三個人同時靠了上去。
Yun right: Why is everyone leaning on the crockery? | 大家靠著碗櫃做什麼？
Dun left: It was falling. | 它要倒了。
Yun: It has stood forty years, and it'll outlast the three of you. Back to work. | 它站了四十年，比你們三個都耐用。幹活去。

chapter 2
backdrop 2
narrator hide: That night, once Granny slept, Tao crept down to pull one long noodle. | 夜裡婆婆睡了，阿桃溜進廚房，要拉一根長麵。
Tao left: Flour, water, salt, and one long life. Here goes. | 麵粉、水、鹽，再加一條長命。來了。
narrator dim: She pulled. The noodle grew, and grew, and broke. | 她一拉。麵條長了又長，斷了。
Wen right: That is a long life in two parts. | 這是分兩段的長命。
Tao: One more go! | 再拉一次！
narrator dim: By midnight there were forty noodles on the table, none longer than a chopstick. | 到了半夜，桌上擺了四十根麵，沒一根比筷子長。
Wen: I have added them up. Together they make one very long life, paid in instalments. | 我加過了。合起來是很長的一條命，分期付款。
Dun right: Tasty, though. | 不過好吃。
narrator dim: Dun had eaten eleven lives already. | 大墩已經吃掉十一條命了。
Tao left: My hands won't listen. They want to cut everything up into lunch. | 我的手不聽話，什麼都想切成午飯。
Cat right: Granny once pulled one across the street. Only one cook ever pulled a longer one. | 你婆婆的麵能橫過一條街。只有一人拉得更長。
Tao: Who? | 誰？
Cat: Qiu, at Maple. They have been arguing about it for fifty years. | 楓鎮的秋大娘。她倆為這事吵了五十年。
Wen left: Then we invite the rival to the birthday. This is either brilliant or a war. | 那就請對手來壽宴。這不是妙計，就是開戰。
Dun right: Both. | 都是。
narrator hide: Upstairs, Granny turned over in her sleep and said "too much salt". | 樓上，婆婆翻了個身，夢裡說了句「太鹹」。

chapter 3
backdrop 4
narrator hide: Wen wrote the invitations in his best hand and the inn's worst ink. | 文硯用最好的字、店裡最差的墨寫了請帖。
Wen left: Twenty-two letters. Maple, Willow, Ferry, Bridge... They must go today. | 二十二封信，楓鎮、柳鎮、渡口……今天就得寄。
Tao right: Lark's in town! She only comes by every three years. | 雲雀在鎮上！她三年才來一回。
narrator dim: A courier ran up the street and stopped so sharply that her hat went on alone. | 一個信差飛奔而來，急停時帽子自己往前衝。
Lark right: Post for the Hearth! Very urgent! | 老灶房的信！十萬火急！
Wen left: Who is it from? | 誰寄的？
Lark: Qiu, at Maple. She says she will come to the birthday, and bring her own flour. | 楓鎮的秋大娘。她說會來壽宴，麵粉自己帶。
Wen: But I haven't written to her yet. | 可我還沒寫信給她呀。
Lark: Oh, this one's from three years ago. It was about the last birthday. | 喔，這封是三年前的，說的是上一個生日。
Tao left: The year Granny went for salt? | 婆婆去買鹽那年？
Lark: There was a note on the door saying "Back soon", so I waited. Then I forgot. | 門上寫著「就回」，我就等著，後來就忘了。
Wen right: So she meant to come anyway. Three years ago, she meant to. | 所以她本來就要來。三年前就要來了。
Dun left: Still counts. | 還算數。
Tao right: Lark, can you take these twenty-two letters fast? Really fast? | 雲雀，這二十二封信能快點送嗎？真的快？
Lark: I'm the fastest courier there is. I'm just not very punctual. | 我是天下最快的信差，只是不太準時。
narrator dim: She was gone before the ink was dry. Two letters blew back; Dun took those. | 墨還沒乾她就走了。兩封被風吹回來，大墩親自送。
Wen left: If she is as late as usual, our guests will come for the hundredth birthday. | 照她平常的遲法，客人會趕上百歲壽宴。
Tao: Then we'll save them some noodles. | 那就給他們留點麵。

chapter 4
backdrop 4
narrator hide: Three days later a cart came to the back door: flour, and one small fierce woman. | 三天後，後門來了輛車，載著麵粉和一位兇大娘。
Qiu right: Show me your hands. | 手伸出來。
Tao left: Hello! Welcome! Lunch? | 您好！歡迎！吃午飯嗎？
Qiu: Hands first. Lunch after. | 先看手，再吃飯。
narrator dim: She turned Tao's hands over like a cook choosing a fish. | 她把阿桃的手翻來覆去，像廚子挑魚。
Qiu: Quick hands. Too quick. They'll break a noodle before it knows it's a noodle. | 手快，太快。麵還不知道自己是麵，就被你扯斷了。
Tao: That's exactly what happened! Forty times! | 就是這樣！斷了四十次！
Qiu: Yun had the same hands once. It took her ten years to slow them down. | 雲婆婆當年也是這雙手，花了十年才慢下來。
Wen right: We have seven days. | 我們只有七天。
Qiu: Then she'll learn in seven days what took Yun ten years. Good. That'll annoy her. | 那就七天學會她十年的功夫。好，氣死她。
narrator dim: Upstairs a door opened. Granny's step came down the stairs. | 樓上開了門。婆婆的腳步聲下樓來了。
Wen: She mustn't see you! Quick, the cellar! | 不能讓她看見！快，地窖！
backdrop 5
narrator hide: Qiu spent the afternoon among the wine jars in the cellar, without a word. | 秋大娘在地窖的酒罈堆裡坐了一下午，一聲不吭。
Qiu right: Your wine is young and your pickles are old. Tell her so from me. | 你們的酒太嫩，醃菜太老。替我告訴她。
Dun left: Can't. Secret. | 不行。秘密。
Qiu: Ha. You're the big one who's afraid of geese. Hands. | 哈，你就是怕鵝的那個大個子。手伸出來。
narrator dim: Dun held out two hands like shovels. Qiu looked at them a long time. | 大墩伸出兩隻鏟子般的手。秋大娘看了很久。
Qiu: Slow, and gentle. Good noodle hands, wasted on plates. | 又慢又穩，一雙拉麵的好手，可惜拿去端盤子。
Dun: Plates are nice too. | 盤子也不錯。
Qiu: Hm. Yun always did collect the good ones. | 哼。好人都讓雲婆婆收去了。

chapter 5
backdrop 1
narrator hide: The next guests to come early were Willow's noodle cooks, each carrying a pot. | 下一批早到的是柳鎮的麵館夫妻，一人提著一鍋湯。
Qing right: Clear broth, for a long life. Light, honest, never muddy. | 清湯，祝長壽。清淡、老實、絕不混濁。
Hong left: Red broth, for a long life. Strong, warm, never dull. | 紅湯，祝長壽。夠味、暖身、絕不無聊。
Tao right: We've only got one noodle. It can't swim in both. | 我們只有一根麵，游不了兩鍋。
Qing right: It'll swim in mine. | 游我這鍋。
Hong: Over my ladle. | 先過我這把勺。
narrator dim: Dun took a stick of chalk out of his pocket. It had been there since Willow. | 大墩從口袋摸出一支粉筆。從柳鎮起就一直在那兒。
Wen right: Ahem. Perhaps the bowl could have a line down the middle. | 咳。或許碗中間可以畫一條線。
Qing: So that's where our chalk went! Absolutely not. | 原來粉筆在你那兒！絕對不行。
Hong left: We had a week of shouting over that chalk. | 為了那支粉筆，我們吵了一個禮拜。
Qing: Mostly yours. | 大多是你吵的。
Dun left: Granny can't taste much. | 婆婆嘗不太出味道。
narrator dim: Everyone stopped. Dun spoke so seldom that when he did, the kitchen listened. | 大家都停了。大墩難得開口，一開口廚房都在聽。
Dun: She can smell, though. Both smell good. | 不過她聞得到。兩鍋都香。
Qing right: Then she'll have both. One noodle, two bowls, and she chooses. | 那就兩鍋都給。一根麵，兩個碗，讓她挑。
Hong left: She'll choose mine. | 她會挑我的。
Qing: She'll choose the one that isn't shouting. | 她會挑不吵的那碗。

chapter 6
backdrop 3
narrator hide: Keeping a secret from Granny was like keeping a fish from a cat. | 要瞞著婆婆，就像瞞著貓藏魚。
Yun right: There's a strange woman in my cellar, and two pots of broth under my bed. | 我的地窖裡有個陌生女人，床底下有兩鍋湯。
Tao left: Are there? How odd. | 有嗎？好奇怪。
Yun: And the woman in the cellar has been criticising my pickles through the floor. | 那地窖裡的女人還隔著地板批評我的醃菜。
narrator dim: From below came a faint voice: "Too old!" | 地底下傳來微弱的一聲：「太老了！」
Yun: I'd know that voice in a thunderstorm. What are you all up to? | 這聲音打雷我都認得。你們在搞什麼？
Wen right: Nothing! That is, a... a surprise inspection. Of the cellar. By the guild. | 沒有！就是……突擊檢查。地窖的。公會派的。
Yun: Wen, you passed the examination. You're too clever to lie so badly. | 文硯，你都考中了，謊撒得這麼爛太可惜。
narrator dim: Granny sat down, and for a moment she looked tired, which she never did. | 婆婆坐了下來，一時顯得很累。這可從沒有過。
Yun: If you're planning to send me somewhere quiet to rest, say so. | 你們要是打算送我去哪兒養老，直說。
Tao left: Granny, no! You're the one who leaves. We're the ones who stay! | 婆婆，才不是！你才是會走的那個，我們都留著！
Cat right: Madam, if I may. Willow's noodle cooks are at war again, and need a judge. | 夫人，容我說一句。柳鎮那對又開戰了，需要評審。
Yun: Again? Over broth? | 又打？為了湯？
Cat: Over broth. They want the finest tongue in the land, or failing that, you. | 為了湯。他們要請天下第一的舌頭，不然就請你。
Yun: Cheek. Well, somebody must tell them they're both wrong. | 沒大沒小。好吧，總得有人說他們兩個都錯。
narrator dim: She went up to pack. Tao looked at the Cat with enormous love. | 她上樓收拾行李。阿桃滿懷愛意地看著貓。
Tao: You lied for us! | 你幫我們撒謊！
Cat: I never lie. They are at war. They are always at war. | 我從不撒謊。他們是在打仗，他們一直在打。
Cat: Now. About item four. | 那麼，談談第四項。

chapter 7
backdrop 1
narrator hide: Everybody wanted to give Granny something. Jin wanted to give her the most. | 大家都想送婆婆禮物。金老闆想送最多的。
Jin right: A golden bowl! Solid! With my name on the bottom, so she knows who. | 金碗！實心的！碗底刻我的名字，讓她知道誰送的。
Tao left: She'll use it to prop the door open. | 她會拿去擋門。
Jin: Then it'll be the finest doorstop in the land! | 那也是天下最貴的門擋！
Wen right: The trouble is, she can hardly taste. Whatever we cook, she only half gets. | 麻煩的是她嘗不出味，我們煮什麼她都只嘗到一半。
narrator dim: Nobody said anything for a while. The oven ticked. | 好一陣子沒人說話。爐子劈啪作響。
Dun left: Ten bowls. | 十只碗。
Tao: What? | 什麼？
Dun: She left ten blue bowls, with words under them. Never got one back. | 她留了十只藍碗，底下有字。自己一只也沒收到。
Tao right: Dun! We'll give her a blue bowl. Ours, with a word under it for her. | 大墩！我們送她一只藍碗，底下寫個字給她。
Jin: Just a bowl? Not even gold? | 就一只碗？連金的都不是？
Wen left: Blue. It must be blue. But what word? | 要藍的。可是寫什麼字？
Tao: All her words together said "don't follow me". Ours should go the other way. | 她的字拼起來是「別跟著我」。我們的要反過來。
Jin right: "Do follow me"? | 「跟著我」？
Wen: "Stay"? | 「留下」？
Dun: "Home". | 「家」。
narrator hide: That settled it. Jin paid, and was only a little hurt that it cost so little. | 就這麼定了。碗錢金老闆出，只嫌便宜得有點傷心。

chapter 8
backdrop 2
narrator hide: The night before the party, Qiu came up from the cellar and tied on an apron. | 壽宴前一夜，秋大娘從地窖上來，繫上了圍裙。
Qiu right: Again. Slower. The noodle isn't late for anything. | 再來。慢一點。麵又沒有要趕去哪裡。
Tao left: But I'm always late for something! Lunch, usually. | 可我總在趕啊！通常是趕午飯。
narrator dim: The noodle broke. Tao said a word that Granny had never taught her. | 麵斷了。阿桃說了一句婆婆沒教過的話。
Qiu: Shut your eyes. Don't pull it. Let it go where it wants, and follow. | 閉上眼。別拉它。讓它往想去的地方走，你跟著。
Tao: Follow it? Granny's whole note said don't follow. | 跟著？婆婆的字條整張都說別跟。
Qiu: Unless you've a good warm coat. Have you? | 除非有件好的暖外套。你有嗎？
Tao: Three. Everybody keeps giving me coats. | 三件。大家一直送我外套。
Qiu: Then follow. | 那就跟。
narrator dim: Tao shut her eyes. Her hands went slow, then slower, like a stove at night. | 阿桃閉上眼。手慢下來，再慢，像夜裡封好的爐火。
narrator dim: The noodle went across the kitchen, round the stove, and out under the door. | 麵過了廚房，繞過爐子，從門底下鑽了出去。
Wen right: It's in the yard. Tao, it's in the yard and still going. | 到院子裡了。阿桃，它到了院子還沒停。
Dun left: Geese out there. | 外面有鵝。
narrator dim: Out in the yard, a goose picked up the far end with great interest. | 院子裡，一隻鵝興致勃勃地叼起了麵的另一頭。
Qiu right: Well. Longer than Yun's. Don't tell her. | 哼。比雲婆婆的長。別告訴她。
Tao left: I'll tell her the goose did it. | 我就說是鵝拉的。
Qiu: She'll believe that. She always said geese were cleverer than me. | 她會信。她一向說鵝比我聰明。

chapter 9
backdrop 7 goods 15 at 1222 629.5 scale 1.0
narrator hide: At Willow the noodle house had both broths on, and one noodle in the window. | 柳鎮的麵館，爐上兩鍋湯，窗口掛著一根麵。
Yun right: Well? Where's this war I'm to judge? | 怎麼？要我評的仗在哪兒？
narrator dim: The door opened, and the whole road from here to the capital shouted "Surprise!" | 門一開，從老灶房到京城的人齊聲大喊：「驚喜！」
Yun: ...Qiu. You were in my cellar. | ……秋丫頭。原來是你在我的地窖裡。
Qiu left: Your pickles are old, Yun. | 雲姐，你的醃菜太老了。
Yun: So are you. | 你也是。
backdrop goods 11
narrator: Tao brought the noodle, and peach buns: a long life, and a longer lunch. | 阿桃端上長壽麵和壽桃：壽要長，午飯更要長。
Tao left: One noodle, Granny, all the way from the Hearth. A goose helped. | 一根麵，婆婆，從老灶房一路來的。鵝幫了忙。
Yun: Peach buns, from a girl called Peach. You always did think that was funny. | 壽桃，阿桃送的。你從小就愛這個笑話。
narrator dim: Granny ate the noodle end to end without biting it through. That is the trick. | 婆婆把麵從頭吃到尾，沒咬斷。訣竅就在這裡。
Qing right: Which broth, though? Which one? | 那是哪鍋湯？哪一鍋？
Yun: Both, half each. And neither of you will ever know which half. | 兩鍋各一半。哪一半是誰的，你們永遠不會知道。
narrator dim: Then Dun gave her the eleventh blue bowl. She turned it over, and said nothing. | 大墩遞上第十一只藍碗。婆婆翻過碗底，沒出聲。
Yun: "Home." Who wrote this? It's spelt right, so it wasn't Tao. | 「家」。誰寫的？字沒寫錯，不是阿桃。
backdrop 5 goods 2 at 1008 535 scale 1.0
narrator hide: At home, Granny carried the bowl down to the cellar, where one shelf was empty. | 回到客棧，婆婆把碗捧下地窖。那兒有一格空架子。
Yun right: Ten went out. One has come home. That'll do for a shelf. | 十只出了門，一只回了家。這格架子夠了。
Tao left: Won't you use it? For lunch? | 你不拿來用嗎？盛午飯？
Yun: Tao, some bowls are for lunch, and some are for knowing where home is. | 阿桃，有的碗盛午飯，有的碗讓人記得家在哪。
Wen right: Dun wrote the word. I only checked the stroke order. | 字是大墩寫的。我只檢查了筆順。
Dun left: Took four tries. | 寫了四次。
Yun: It shows. It's the best word under any of them. | 看得出來。所有碗底下，就這個字最好。
Cat right: And item four? The fish course? | 那第四項呢？魚呢？
Yun: Hush, landlord. There's fish upstairs. At home there's always fish. | 噓，房東。樓上有魚。家裡總是有魚。
narrator hide: Granny blew out the candle. The bowl kept its shelf, and the full, warm inn slept. | 婆婆吹熄蠟燭。碗在架上，滿滿暖暖的客棧睡著了。
