# Aunt Tie's story: the wok smith hears the inn's old wok crack from the road.
hero 5

stage 0
backdrop 2
Tao left: Lunch in one minute! Just one more toss... | 午飯再一分鐘！再甩一下鍋……
narrator: Crack. The old wok split from the rim to the middle, and the rice went everywhere. | 啪。老鍋從鍋邊裂到鍋心，飯撒了一地。
Tao left: No! Not the big wok! Not with a full house! | 不！大鍋不行！今天客滿啊！
Dun right: It's cracked. | 裂了。
Wen right: Granny's wok? The one from before the inn even had a sign? | 婆婆的鍋？客棧還沒掛招牌就有的那口？
Tie right alone: WHO BROKE A WOK? I heard it from the road! | 誰把鍋弄裂了？我在路上就聽到了！
Tao left: Who are you? | 妳是誰？
Tie right: Tie, wok smith. Every wok in the south knows my name, and fears it. | 鐵姑，打鍋的。南方每口鍋都認得我，也都怕我。
Tie right: Give it here. ...Now listen. | 拿來。……聽好。
narrator: She flicked the wok with one finger. It answered with a flat, sad clunk. | 她用指頭彈了一下鍋，鍋回了一聲又悶又喪氣的咚。
Tie right: Hear that? That's a wok saying goodbye. | 聽到了嗎？這是鍋在道別。
Wen left: It said "clunk". | 它說的是「咚」。
Tie right: In wok, that's goodbye. | 在鍋話裡，咚就是再見。
Tao left: I cooked my first egg in that wok. I was six. It stuck. | 我六歲在這口鍋煎了第一個蛋。黏鍋了。
Tie right: Everybody's first egg sticks. That's how a wok learns who you are. | 每個人的第一個蛋都黏鍋，鍋就是這樣認人的。
Dun left: Can you fix it? | 能修嗎？
Tie right: Fix it? Maybe. Or I forge you a new one that sings like a temple bell. | 修？也許。或者我替妳打口新的，響得像廟鐘。
Tao left: A new one... | 新的……
Tie right: Strong, light, and it won't crack if you drop it off the roof. | 又結實又輕，從屋頂摔下來都不裂。
Wen left: Please do not test that. | 請不要試。
Tie right: Or I try to save the old one. No promises. Old iron is stubborn. | 不然我試著救老鍋。不保證。老鐵脾氣硬。
Dun left: Like Granny. | 像婆婆。
Tie right: Ha! Then I like it already. | 哈！那我已經喜歡它了。
Tao left: New and singing, or old and stubborn... | 新的會唱歌，舊的脾氣硬……
A: Forge a new wok | 打口新鍋
B: Save the old wok | 救回老鍋
reply A
Tie right: A new one! Good. I brought my anvil. | 新的！好。我帶著鐵砧呢。
Wen left: You carry an anvil? Up the hill? | 妳扛著鐵砧？上山？
Tie right: Anvil under one arm, hammer under the other. Like a hen with one chick. | 一手夾鐵砧，一手夾鎚子，像母雞帶小雞。
Dun left: Strong. | 真有力。
Tie right: You too, big fellow. You'll work the bellows. | 你也是，大個子。你來拉風箱。
Tao left: And what's my job? | 那我負責什麼？
Tie right: You cook lunch while we forge. Smiths eat like furnaces. | 我們打鐵，妳做午飯。打鐵的吃起來像火爐。
reply B
Tie right: The old one, then. Good. I hate throwing iron away. | 那就救老鍋。好。我最討厭丟鐵。
Tao left: Can it really be saved? | 真的救得回來嗎？
Tie right: Everything can be saved once. After that, it's a flowerpot. | 什麼都能救一次。再裂，就只能當花盆。
Wen left: That wok is older than I am. I would like it to stay a wok. | 這鍋比我還老，希望它一直當鍋。
Tie right: Then find me a cellar, some charcoal and a great deal of patience. | 那給我地窖、木炭，還有一大堆耐心。
Dun left: I'll carry the charcoal. | 我搬木炭。

stage 1
backdrop 4
narrator hide: All afternoon the yard rang with hammering. Sparks hopped over the wall like crickets. | 整個下午院子叮叮噹噹，火星像蟋蟀跳過牆。
Tie right alone: Pump, big fellow! More air! Iron wants to breathe! | 拉，大個子！多給點風！鐵要喘氣！
Dun left: Pumping. | 在拉。
Tao left: Lunch! Noodles with pork, extra chilli, for the smith. | 午飯！肉絲麵，多加辣，給打鐵的。
Tie right: Chilli! You know how to feed a smith. | 辣！妳真懂怎麼餵打鐵的。
narrator: At sunset the new wok went into the trough with a long, contented hiss. | 太陽下山時，新鍋泡進水槽，長長地嘶了一聲。
Wen left: It is very shiny. I can see my worries in it. | 好亮。我都能在裡面看到我的煩惱。
Tie right: Now the last part. A wok has to find its voice. | 最後一步。鍋要找到自己的聲音。
Tao left: How? | 怎麼找？
Tie right: I tap it and listen until it rings true. That's the old way. | 我邊敲邊聽，直到它響得對。那是老辦法。
Tie right: Or someone else strikes it, and it takes their voice. That's how smiths find apprentices. | 或讓別人敲，它就學那人的聲。徒弟就是這樣收的。
Dun left: Can I try? | 我能試試嗎？
A: Tie tunes it | 鐵姑來調
B: Dun strikes it | 大墩來敲
reply A
Tie right: Step back. And quiet, all of you. | 退後。全都安靜。
narrator: Tie flicked the rim, listened, tapped, listened again. Even the Cat held its breath. | 鐵姑彈鍋邊，聽，敲，再聽。連貓都屏住了氣。
Cat right alone: I was not holding my breath. I was judging. | 我沒屏氣。我在評分。
Tie right alone: Almost... one more tap... | 快了……再一下……
Wen left: What is it meant to sound like? | 應該是什麼聲音？
Tie right: Like the first spoonful of soup on a cold day. You'll know it. | 像冷天喝的第一口熱湯。聽到就知道了。
reply B
Tie right: You? With those hands? | 你？那雙手？
Dun left: Gently. | 輕輕地。
Tie right: Nobody's gentle with a hammer. Go on, then. Surprise me. | 沒人拿鎚子還能輕的。來吧，讓我驚訝一下。
narrator: Dun held the little hammer between two fingers and tapped the wok once. | 大墩用兩根指頭捏起小鎚子，在鍋上敲了一下。
Tao left: Oh. That's a lovely sound. | 喔。好好聽。
Tie right: ...Do that again, big fellow. Tap it again. | ……大個子，再來一次。再敲一下。

stage 2
backdrop 5
narrator hide: Down in the cellar, Tie laid the old wok over the charcoal like a doctor with a patient. | 地窖裡，鐵姑把老鍋放在炭火上，像大夫看病人。
Tie right alone: The crack's clean. That's good. A clean crack wants to close. | 裂口很乾淨。好事。乾淨的裂口想合起來。
Wen left: How can iron want anything? | 鐵怎麼會想？
Tie right: Forty years a smith. Iron wants plenty. Mostly it wants to be left alone. | 打了四十年鐵。鐵想要的多了，最想別人別煩它。
Yun right alone: Who's in my cellar with a fire? | 誰在我地窖裡生火？
Tao left: Granny, your big wok cracked. Tie is trying to save it. | 婆婆，您的大鍋裂了。鐵姑在救它。
Yun right: That wok? I bought it the year I opened, from a young smith as loud as a gong. | 那口鍋？我開店那年買的，打鍋的年輕人嗓門像鑼。
Tie right alone: That was my mother. | 那是我娘。
Yun right alone: Was it? Then you have her voice. | 是嗎？那妳的嗓門像她。
Tie right alone: Everyone says so. Usually with their hands over their ears. | 大家都這麼說。通常邊說邊摀耳朵。
Dun left: Can she fix it? | 她修得好嗎？
Yun right alone: Her mother could have. Let's see if the daughter can. | 她娘修得好。看看女兒行不行。
Tie right alone: I can patch it with new iron. It'll cook again. A bit lumpy. | 我能用新鐵補上。它能再煮，只是有點疙瘩。
Tie right: Or it stops cooking. Clean it, oil it, and hang it up where it can rest. | 或者不再用它煮。擦淨上油，掛起來讓它休息。
Yun right alone: Rest? That wok never rested a day in its life. | 休息？那口鍋這輩子沒休息過一天。
Yun right: It's your wok now, Tao. You choose. | 現在是妳的鍋了，阿桃。妳選。
A: Patch the crack | 補上裂縫
B: Let it rest | 讓它休息
reply A
Tao left: Patch it. A wok that can still cook should cook. | 補吧。還能煮的鍋，就該煮。
Yun right: Good girl. I'd have said the same, only louder. | 好孩子。換我也這麼說，只是更大聲。
Tie right: Then stand back. This part spits. | 那退後。這一步會噴火星。
narrator: She laid a strip of glowing iron along the crack and hammered it home. | 她把燒紅的鐵條沿裂口放好，一鎚一鎚敲進去。
Dun left: It looks like a scar. | 像一道疤。
Tie right: Every good cook has a few. So does every good wok. | 好廚子都有幾道疤，好鍋也是。
reply B
Tao left: Let it rest. It cooked for Granny fifty years. That's enough work for any wok. | 讓它休息吧。它替婆婆煮了五十年，夠辛苦了。
Yun right: Fifty-two. Don't round me down. | 五十二年。別少算我。
Tie right: Then I'll clean it properly. Every spot of rust, every old burn. | 那我好好替它擦。每點鏽、每塊舊焦痕。
Wen left: Not every old burn, surely? Some of them are history. | 舊焦痕不用全擦吧？有些是歷史。
Tie right: The scholar's right. I'll leave the one shaped like a rabbit. | 書生說得對。那塊像兔子的我留著。
Dun left: I see the rabbit. | 我看到兔子了。
Yun right: That was Tao's first egg. | 那是阿桃的第一個蛋。

stage 3
backdrop 4
narrator hide: Tie tapped the new wok one last time. It rang, clear and warm, and went on ringing. | 鐵姑最後敲一下新鍋，它響得又清又暖，久久不停。
Tie right alone: There. That's it. That's a true note. | 就是它。這才是真聲音。
Tao left: It sounds like... a kettle just before it sings. | 聽起來像……水壺快要響的那一刻。
Wen left: It sounds like a bell at a wedding. | 像喜宴上的鐘。
Dun left: Like soup. | 像湯。
Tie right: The big fellow's right. It sounds like soup. That's the best kind of wok. | 大個子說對了，像湯。這是最好的鍋。
Cat right alone: It sounds like a wok. I do not see the fuss. | 聽起來就是鍋。有什麼好大驚小怪的。
Tie right alone: Everyone's a critic. Even cats. | 人人都是評審，連貓也是。
backdrop 2
narrator: That evening Tao cooked forty plates in the new wok, and nothing stuck once. | 那晚阿桃用新鍋炒了四十盤，一次也沒黏。
Tao left: It's so light! I can toss with one hand and wave with the other. | 好輕！我一手甩鍋，一手還能揮。
Tie right: Don't wave. Cook. | 別揮。煮。
Tao left: Will it always ring like that? | 它以後都會那樣響嗎？
Tie right: Every time you flick it. If it ever rings flat, send for me. | 每次彈都會。要是響得悶，就來找我。
Wen left: How would we know it is flat? | 我們怎麼知道它悶？
Tie right: The soup will taste of worry. | 湯會有煩惱的味道。
Wen left: Then I shall stay out of the kitchen. | 那我就別進廚房了。
Yun right alone: New wok, is it? Let me hear it. | 新鍋？讓我聽聽。
narrator: Granny flicked it with a fingernail, listened, and nodded once. | 婆婆用指甲彈了一下，聽著，點了一下頭。
Yun right: It'll do. That's the most I've said for a wok in fifty years. | 還行。這是我五十年來誇鍋誇得最多的一次。

stage 4
backdrop 4
narrator hide: Dun tapped once more. The wok rang low and kind, like a big dog sighing by the fire. | 大墩又敲一下。鍋聲低低的，像大狗在火邊嘆氣。
Tie right alone: Hear that? It took his voice. Thirty years I've waited for hands like those. | 聽到沒？它學了他的聲音。這種手我等了三十年。
Dun left: Mine? | 我的？
Tie right: Big hands that tap softly. Rarer than gold. Come south with me. Be my apprentice. | 大手輕敲，比金子還少見。跟我去南方當徒弟吧。
Tao left: Dun? Leave the inn? | 大墩？離開客棧？
Wen left: Who will carry the flour? Who will stand between us and the geese? | 誰扛麵粉？誰替我們擋鵝？
Dun left: Not me. Never me. | 不是我。從來不是我。
Tie right: Ha! Then I'll come to him. One week a season, I bring the anvil up the hill. | 哈！那我來找他。每季一週，我扛鐵砧上山。
Dun left: And I learn here? | 我在這裡學？
Tie right: In the yard. Your first job is a spoon. Everyone starts with a spoon. | 在院子裡。第一件活是湯匙。人人都從湯匙開始。
Tao left: A Dun spoon! It'll be the size of a shovel. | 大墩做的湯匙！會跟鏟子一樣大。
Tie right: Good. Then he starts with a shovel, and calls it a spoon. | 好。那就從鏟子開始，叫它湯匙。
narrator: By nightfall Dun had made his spoon: lumpy, very large, and perfectly round in the bowl. | 天黑前大墩做好湯匙，又醜又大，勺面卻圓得完美。
Tie right: Ugly handle. Perfect bowl. That's an apprentice. | 柄醜，勺完美。這就是徒弟。
Dun left: Thank you, Master. | 謝謝師父。
Tie right: Don't "Master" me. Aunt will do. And eat more. Smiths need arms. | 別叫師父，叫鐵姑。多吃點，打鐵要力氣。
Tao left: I'll serve his lunch with his own spoon. | 我就用他自己的湯匙盛午飯給他。
Dun left: Big lunch. | 大份的午飯。

stage 5
backdrop 2
narrator hide: Next morning the old wok went back on the stove with a dark seam across its belly. | 隔天早上，老鍋回到灶上，肚子多了一道黑縫。
Tao left: Here goes. The first egg in a patched wok. | 開始了。補過的鍋，第一個蛋。
Tie right alone: Oil first. More. It's thirsty after its operation. | 先下油。再多點。剛動完手術，它渴。
narrator: The egg slid across the seam, round and round, and came out whole. | 蛋滑過補縫，轉了一圈又一圈，完整起鍋。
Tao left: It didn't stick! Not even on the scar! | 沒黏！連疤上都不黏！
Tie right: Of course not. I patched it. | 當然不黏。我補的。
Yun right alone: Let me flick it. | 讓我彈彈看。
Yun right: ...It's got a new note. Higher. | ……聲音變了。高一點。
Tie right alone: Is that bad? | 不好嗎？
Yun right alone: It sounds like it's laughing. It never laughed before. | 聽起來像在笑。它以前從不笑。
Wen left: Perhaps it is relieved. In its place, I would be. | 也許它鬆了一口氣。換作是我也會。
Dun left: It looks happier. | 它看起來開心多了。
Tie right alone: That patch will hold twenty years. After that, send for my apprentice. | 這塊補丁能撐二十年。之後，找我徒弟來。
Tao left: You haven't got an apprentice. | 妳沒有徒弟啊。
Tie right: In twenty years I will. I'm an optimist. A loud one. | 二十年後就有了。我很樂觀，大聲地樂觀。
Tao left: Then stay for lunch, optimist. It's eggs. A lot of eggs. | 那留下吃午飯吧，樂觀的人。吃蛋，很多蛋。

stage 6
backdrop 5
narrator hide: Tie rubbed the old wok with oil until it shone like a dark moon. | 鐵姑替老鍋抹油，擦得像一輪黑月亮。
Tie right alone: There. Fifty-two years of cooking in it, and not a bit of it wasted. | 好了。五十二年的手藝都在裡面，一點沒浪費。
Yun right alone: Where will it hang? | 要掛在哪裡？
Tao left: In the dining room, over the door, where every guest can see it. | 掛在飯廳門上，讓每個客人都看得到。
Wen left: We could write its story underneath. I volunteer. | 可以在下面寫它的故事。我自願。
Dun left: Short story. | 短一點。
Wen left: I shall try. I shall not succeed. | 我盡量。不會成功的。
Tie right alone: My mother made that wok. I know her hammer marks. She always struck in threes. | 這是我娘打的鍋。看鎚痕就知道，她總敲三下。
Yun right alone: A loud woman. She sang while she worked. | 嗓門大的女人。打鐵時還唱歌。
Tie right alone: So do I. | 我也唱。
Yun right alone: I've noticed. The whole hill has noticed. | 我發現了。整座山都發現了。
Tao left: Then it's your family's wok as much as ours. | 那這口鍋也是妳家的傳家寶了。
Tie right alone: No. It's yours. A wok belongs to the people it cooked for. But I'd ask one favour. | 不，是你們的。鍋屬於它煮過飯的人。只求一件事。
backdrop goods 8
Tie right: Before it goes on the wall, one last egg. Mother said a wok should end as it began. | 上牆前再煎最後一個蛋。我娘說，鍋要有始有終。
Tao left: One egg. I'll cook it. It'll stick. | 一個蛋。我來煎。會黏的。
Yun right alone: Of course it will. That's how it remembers you. | 當然會黏。它就是這樣記住妳的。
narrator: The last egg stuck, just like the first. Everyone agreed it was the best egg of the year. | 最後一個蛋也黏鍋了，大家都說是今年最好的蛋。
