# Steppe: the bride whose plates Dun broke, a stove of nine thousand pieces, and the last run paid.
person 79 Ying | Ying | 英子

story 25

chapter 0
backdrop 6
narrator hide: North of the sand the grass began, and went on to the edge of the sky. | 沙漠以北是草原，一直綠到天邊。
Tao left: Grass! Horses! Sheep! Granny, it smells like a hundred lunches! | 草！馬！羊！婆婆，聞起來像一百頓午飯！
Yun right: It smells of sheep, Tao. | 那是羊味，阿桃。
Tao: That's what I said. | 我就是這麼說的。
narrator dim: Dun walked at the head of the caravan. The nearer the tents, the slower he walked. | 大墩走在商隊最前頭。離帳篷越近，走得越慢。
Wen left: Dun, at this pace we shall arrive next spring. | 大墩，照這速度，我們明年開春才到得了。
Dun right: Good. | 好。
Tuo right: Little Dun, she won't bite. She's my daughter. I know exactly how hard she bites. | 小墩，她不咬人。她是我女兒，我最清楚。
backdrop 18
narrator hide: They reached the camp at dusk. Round a great fire stood the tents, and a woman with a ladle. | 傍晚到了營地。火堆旁是帳篷，和一個拿勺的女人。
Ying right: Mother! You're early! And who's that hiding behind the camel? | 娘！你早到了！躲在駱駝後面的是誰？
Dun left: Nobody. | 沒人。
Ying right: Nobody's very big. ...Dun? DUN! | 沒人還挺大的。……大墩？大墩！
narrator dim: Dun came out from behind the camel, very slowly, holding his hat in both hands. | 大墩慢慢從駱駝後面走出來，兩手捧著帽子。
Dun left: Ying. I'm sorry about the plates. | 英子。盤子的事，對不起。
Ying right: Seven years, and that's the first thing you say? Have you eaten? | 七年了，你開口第一句就是這個？吃了沒？
Tao left: I like her already. | 我已經喜歡她了。

chapter 1
backdrop 2
narrator hide: Ying's kitchen was a tent, with a great stove in the middle of it, sparkling. | 英子的廚房是一頂帳篷，正中一座大灶，亮晶晶的。
Tao left: Ying, your stove! It's covered in little pictures! Blue flowers, fish, clouds... | 英子，你的灶！上面全是小圖案！藍花、魚、雲……
narrator dim: The stove was set all over with bits of broken porcelain. Dun went pale. | 整座灶鑲滿了碎瓷片。大墩臉都白了。
Ying right: Later. Eat first. Everyone eats first in my tent. | 等等再說。先吃。在我帳篷裡，誰都先吃飯。
Tao left: Everyone eats first at my inn, too! | 在我店裡也是誰都先吃飯！
Yun right: Two of them. Heaven help the steppe. | 有兩個了。草原要遭殃了。
Ying right: The herders come in from the round-up tomorrow. Eighty of them, starving. | 牧人明天收完羊回來，八十個，全都餓壞了。
Tao left: What do herders eat? | 牧人吃什麼？
Ying right: Buns, meat or greens. Mutton soup, with bread in it. Meat on the bone, with noodles. | 包子，肉餡或菜餡。羊湯泡饃。手把肉配麵。
Ying: And yoghurt after. If you look closely, a herder is mostly yoghurt. | 最後喝酸奶。仔細看，牧人身上大半是酸奶。
Wen right: Madam, is yoghurt good for the nerves? I have an examination this winter. | 夫人，酸奶安神嗎？在下今年冬天要考試。
Ying: Good for everything. Nerves, bones, husbands. | 什麼都好。安神、壯骨、顧丈夫。
Wen: I have no husband, but my nerves are very bad. | 在下沒有丈夫，不過神經很差。
Ying: Then two cups. | 那就兩杯。
narrator dim: All evening Dun sat near the stove, and looked at it, and did not touch it. | 整晚大墩坐在灶旁看著它，一下也不敢碰。
Tuo right: Little Dun. That doesn't bite either. | 小墩。它也不咬人。

chapter 2
backdrop 2
narrator hide: At noon the herders rode in, eighty of them, and every one of them wanted buns. | 中午牧人騎馬回來，八十個，個個要包子。
Tao left: Buns in the oven! Now, what filling? Meat? Greens? Both? | 包子進爐！要什麼餡？肉的？菜的？都要？
Ying right: Don't ask them. Look at them. | 別問他們，看他們。
Ying: The sunburnt ones want meat. The ones who were out in the rain want both. | 曬傷的要肉餡，淋過雨的兩樣都要。
Tao left: And greens? | 那菜餡呢？
Ying right: The ones whose wives are watching. | 老婆在旁邊看著的。
narrator dim: Tao filled the buns on their trays as she looked, and never once asked. | 阿桃看一眼就往盤上的包子填餡，一次也沒問。
Wen right: Tao, you have not made a single mistake. How? | 阿桃，你一個也沒弄錯。怎麼辦到的？
Tao left: Same as at home. If you look, you can see what a person's hungry for. | 跟在家一樣。仔細看，就看得出一個人想吃什麼。
Yun right: She gets that from me. I get it from being nosy. | 她跟我學的。我是跟愛管閒事學的。
narrator dim: Meanwhile Wen had been lent a horse, so that he could ride and study at once. | 這時文硯借到一匹馬，好邊騎邊讀書。
Wen right: "Three walk together: one will be my teacher." Dun, the horse is eating grass! | 「三人行，必有我師。」大墩，馬在吃草！
Dun right: It's a horse. | 牠是馬。
Wen: It has not moved in an hour. I have read a whole book. | 牠一個時辰沒動。在下讀完一整本書了。
Dun: Then it's a good horse. | 那是匹好馬。
Wen: ...For studying, it is the best horse I have ever sat on. | ……論讀書，這是在下騎過最好的馬。

chapter 3
backdrop 18
narrator hide: After supper the camp's children gathered round the fire, and stared at Dun. | 晚飯後，營地的孩子圍在火邊，直盯著大墩。
Tao left: Why are they all staring at you? | 他們為什麼都盯著你？
Dun right: Don't know. | 不知道。
narrator dim: The smallest boy stood up. "Are you the Giant? The Giant who fought the Goose?" | 最小的男孩站起來：「你是跟大鵝打架的巨人嗎？」
Wen left: The Giant who fought the Goose? | 跟大鵝打架的巨人？
Ying right: It's our best story. Mother tells it every winter, and the goose gets bigger every year. | 我們最愛的故事。娘每年冬天講，鵝一年比一年大。
Tuo right: It's the size of a camel now. With teeth. | 現在跟駱駝一樣大了，還長了牙。
Dun left: Geese don't have teeth. | 鵝沒有牙。
Tuo right: This one does. Tell them, Little Dun. They've waited all their lives. | 這隻有。小墩，講給他們聽。他們等了一輩子了。
Dun left: ...It came from behind. | ……牠從後面來。
narrator dim: The children gasped. | 孩子們倒抽一口氣。
Dun: I turned round. Two hundred plates went up. | 我一轉身，兩百個盤子飛上天。
narrator dim: "And then? And then?" | 「然後呢？然後呢？」
Dun: I ran. | 我跑了。
narrator dim: The children laughed till they fell over, and begged him to tell it again. | 孩子們笑得東倒西歪，求他再講一遍。
Tao left: Dun! They love it! You're a legend! | 大墩！他們好愛！你是傳奇人物耶！

chapter 4
backdrop 2
narrator hide: Late that night, when the children were asleep, Ying sat Dun down by the stove. | 夜深了，孩子們都睡了，英子讓大墩在灶邊坐下。
Ying right: Now. The stove. Look at it properly. | 好。這座灶。你好好看看。
Dun left: It's the plates. | 是那些盤子。
Ying right: Two hundred went down in that farmyard, and nine thousand pieces came up. I kept them all. | 兩百件摔在農家院裡，碎成九千片，我一片沒丟。
Dun: Why? | 為什麼？
Ying: My granny said every piece of a broken plate is a year of good luck. | 我奶奶說「碎碎平安」，一片就是一年平安。
Ying: Nine thousand years, Dun. You gave me the luckiest wedding on the steppe. | 九千年啊，大墩。你送了我全草原最好運的婚禮。
Tao left: Nine thousand! That's nearly as long as Wen's first essay! | 九千！快趕上文硯的第一篇文章了！
Wen right: It was four thousand words, Tao, and I have made my peace with it. | 是四千字，阿桃，在下已經放下了。
Dun left: You cried. | 你哭了。
Ying right: I cried because you'd gone before the wedding. You were to carry me into the tent. | 我哭是因為你婚禮前就走了，該你抱我進帳的。
Ying: The bride is carried in by the strongest man in the caravan. That was you. | 新娘要由商隊裡最壯的人抱進門。那就是你。
Dun left: Who carried you? | 那是誰抱的？
Ying right: My husband. He's half your size. He put his back out, and it's never been the same. | 我丈夫。他只有你一半大，閃了腰，從此不一樣了。
Tuo right: He walks like a question mark. It's entirely your fault. | 他走路像個問號。全怪你。
Dun left: ...Sorry. | ……對不起。
narrator hide: And then, for the first time in seven years, Dun laughed. It shook the tent. | 然後，七年來頭一回，大墩笑了。整頂帳篷都在抖。

chapter 5
backdrop 2
narrator hide: The next day was the round-up feast, and the whole kitchen tent roared. | 隔天是收羊的宴席，整頂廚房帳篷熱鬧得像打雷。
Ying right: Meat on the bone goes in the oven twice: once to sear it, once to soften it. | 手把肉要進爐兩回：一回烙香，一回燜軟。
Tao left: Twice! Like a second helping, for the oven! | 兩回！像爐子也在添第二碗！
Ying right: Then onto the plate, with noodles beside it, while there are any. | 然後上盤，旁邊擺麵，趁還有的時候。
Tao left: While there are any? | 趁還有？
Ying right: The noodle pot holds so many, and then it's empty, and somebody must fill it again. | 麵鍋就裝那麼多，撈完就空，得有人再添。
Dun right: Me. | 我來。
narrator dim: The mutton soup came to the boil, and filled every empty bowl at once. | 羊湯滾了，一下就把空碗全盛滿。
Wen right: Tao, the bread! Each bowl wants bread broken into it. Small pieces, or large? | 阿桃，饃！每碗都要掰饃。掰小塊還是大塊？
Ying right: As small as a sparrow's thumb. That's how my granny put it. | 小得像麻雀的拇指。我奶奶是這麼說的。
Wen right: Sparrows have no thumbs, madam. | 夫人，麻雀沒有拇指。
Ying right: That's why it's so small. | 所以才那麼小啊。
narrator dim: Eighty herders ate, and drank, and sang, and ate again. | 八十個牧人又吃又喝又唱，接著再吃。
Yun right: How's the soup, Tao? And don't say "nice". | 阿桃，湯怎樣？不准說「好喝」。
Tao left: It's a blanket you can drink, and the bread is the buttons. | 像一條能喝的被子，饃是上頭的扣子。
Yun right: Good. I've never drunk a blanket with buttons. Ying, you've done well. | 很好。我沒喝過有扣子的被子。英子，你做得好。
Ying right: Auntie Yun! You said that to me when I was six. About a bun. | 雲姨！我六歲時你也這麼說過，說我的包子。

chapter 6
backdrop 2
narrator hide: In the quiet after the feast, Ying made yoghurt, and strained it thick. | 宴席過後清靜下來，英子做了酸奶，濾得濃濃的。
Wen left: Madam, you said two cups. My nerves have grown. It is nearly winter. | 夫人，您說過兩杯。在下越來越慌，快入冬了。
Ying right: What happens in winter? | 冬天怎麼了？
Wen: The examination. My fifth. I have failed four, and I was sick before every one. | 考試。第五次。前四次都落榜，每次考前都吐。
Ying: Then three cups, and fruit on top. | 那就三杯，上面加果子。
Wen: Will it help me pass? | 能幫在下考中嗎？
Ying: No. It'll help you not be sick. Passing is your business. | 不能。能幫你不吐。考不考中是你的事。
Wen: That is the most honest thing anyone has ever told me about the examination. | 這是在下聽過關於考試最老實的話。
Tao right: Wen, you'll pass this time. I know it. | 文硯，這回你會考中的。我知道。
Wen: How can you know? | 你怎麼知道？
Tao: Because you cut four thousand words down to three hundred, and it didn't kill you. | 因為你把四千字砍到三百字，也沒死掉。
Dun right: And a camel ate it. | 還被駱駝吃了。
Tao right: And a camel ate it, and you still know it by heart! | 還被駱駝吃了，你照樣背得出來！
Wen: ...Put like that, it does sound rather like a hero's tale. | ……這麼說起來，倒真像一段英雄傳。
Yun right: The Scholar Who Fought the Camel. The children will love it. | 「書生大戰駱駝」。孩子們一定愛聽。
Wen: Please, madam, do not let Tuo tell it. The camel will have teeth by spring. | 老夫人，拜託別讓駝姐講。到春天駱駝就長牙了。

chapter 7
backdrop 18
narrator hide: On the last night Tuo had the parcel that Dun had guarded all the way brought to the fire. | 最後一夜，駝姐把大墩一路守著的包裹搬到火邊。
Tuo right: Open it, Ying. Your wedding present. Seven years late. | 英子，打開吧。你的結婚禮物，晚了七年。
Ying left: Mother, what is it? It's heavy! | 娘，是什麼？好重！
narrator dim: Inside, packed in straw, were plates, bowls and cups: white, with blue flowers. | 裡頭塞滿稻草，有盤、有碗、有杯，白底藍花。
Wen right: I counted them every night. Two hundred pieces. | 在下每晚都清點。兩百件。
Tuo right: And how many broken, scholar? | 破了幾件，書生？
Wen right: None. Not one. Not a chip. | 一件都沒有。連個缺口都沒有。
Ying left: Dun. You carried my plates across the whole steppe. | 大墩。你把我的盤子扛過了整片草原。
Dun right: No geese. | 沒遇到鵝。
Tuo right: The last run, Little Dun. Two hundred pieces, and not one lost. Now take your wages. | 最後一趟，小墩。兩百件一件沒丟。工錢拿去吧。
narrator dim: Dun took the box at last, and held it in his two big hands, and nodded. | 大墩終於接過木匣，用一雙大手捧著，點了點頭。
Tao left: Dun, what will you buy with seven years of wages? | 大墩，七年的工錢，你要買什麼？
Dun right: Lunch. For everyone. | 午飯。請大家。
Tao: That's my line! | 那是我的台詞！
Dun: I learned it. | 我學的。
Yun right: Heaven help us. Now there are three of them. | 老天幫幫忙，現在有三個了。

chapter 8
backdrop 18
narrator hide: Then Ying stood up, and put her hands on her hips, exactly like her mother. | 接著英子站起來，雙手叉腰，跟她娘一模一樣。
Ying right: Dun. There's one more thing you owe me. | 大墩。你還欠我一樣。
Dun left: ...The carrying. | ……抱新娘。
Ying: Seven years late, like the plates. Come on. The whole camp is watching. | 跟盤子一樣晚了七年。來吧，全營地都在看。
Wen right: Dun, I believe it is very rude to refuse a bride. I have read it somewhere. | 大墩，在下相信拒絕新娘極為失禮。書上寫過。
narrator dim: Dun lifted Ying as if she were a bun, and the whole camp cheered. | 大墩像拿個包子似的抱起英子，全營地歡呼。
narrator dim: Then her husband came over, bent like a question mark, and looked up at Dun hopefully. | 她丈夫走過來，彎得像個問號，滿懷希望望著大墩。
Tuo right: Go on. Take him too. It's the least you can do. | 去吧，連他一起抱。這是你起碼該做的。
narrator dim: Dun carried them both into the tent, one on each arm, and set them down very gently. | 大墩一手一個，把兩人抱進帳篷，輕輕放下。
narrator dim: Ying's husband stood up, and something in his back went click. He was straight. | 她丈夫站起來，背上喀的一聲，直了。
Tao left: He's straight! Dun, you've mended him! | 他直了！大墩，你把他治好了！
Dun right: Better? | 好點了？
narrator dim: The husband bowed to Dun, very low. Now, at last, he could. | 她丈夫對大墩深深一鞠躬。總算彎得下去了。
Yun right: Seven years late, and done properly. That's how a wedding ought to be. | 晚了七年，可做得周到。婚禮就該這樣。
Tao left: Granny, you're crying! | 婆婆，你哭了！
Yun right: It's the smoke. It's a steppe fire. Everybody cries at those. | 是煙。草原的火，誰見了都流淚。

chapter 9
backdrop 6
narrator hide: In the morning the caravan was loaded again, for the great dunes to the west. | 早上商隊又裝好了貨，要往西去大沙丘。
Tuo right: One more crossing before the snow: the dunes. And I need a guard. | 下雪前再走一趟，穿過大沙丘。我需要一個鏢師。
Dun left: You've got one. | 你有一個了。
Tuo right: Have I? | 有嗎？
Dun left: Me. | 我。
Tuo right: ...Little Dun, you've made an old camel driver very happy. | ……小墩，你讓一個老趕駝人高興死了。
Wen left: Madam, is the capital on the far side of the dunes? | 老夫人，京城在沙丘那邊嗎？
Yun right: Beyond the dunes, north through the snow, then east. In time for the examination. | 過了沙丘往北，穿過雪地再往東，趕得上考試。
narrator dim: Ying ran out with a basket: buns of both kinds, bread, and a jar of yoghurt for Wen. | 英子提籃跑來：兩樣包子、饃，和給文硯的酸奶。
Ying left: Three cups a day, scholar, with fruit on top. Dun, come back sooner this time. | 書生，一天三杯加果子。大墩，這回早點回來。
Dun right: Next year. With the caravan. | 明年。跟商隊來。
Ying left: That's a promise. Mother, you heard him. | 說好了。娘，你聽見了。
Tuo right: I heard. He's said more this week than in seven years. He's turning poet. | 聽見了。他這禮拜說的比七年還多，快成詩人了。
narrator dim: Dun hung Ying's shard round his neck on its red string, and went to the head of the caravan. | 大墩把那片白瓷用紅繩掛在頸上，走在商隊最前頭。
Tao left: Dun, what's the shard for? Luck? | 大墩，那片瓷是做什麼的？保平安？
Dun right: Nine thousand years of it. Plenty. | 九千年的平安。夠用了。
