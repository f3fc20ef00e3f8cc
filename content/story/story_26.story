# Dune: the end of the caravan road, a wall of bells, and a guard who never finished.
person 81 Sha | Sha | 沙大娘

story 26

chapter 0
backdrop 32
narrator hide: At Dune the caravan road stopped. Beyond it lay sand, and beyond the sand, the north. | 商路到了沙丘驛就停了。再過去是沙，然後是北方。
narrator: Camels knelt by a well, and a mud-brick inn stood over it with its door wide open. | 駱駝跪在井邊，井旁的土屋客棧大門敞開。
Wen left: Tao, this is the last inn on the road. The map ends here. There is a lion drawn on it. | 阿桃，這是最後一家店。地圖到此畫了頭獅子。
Tao right: The last inn? Then it must do the biggest lunch on the road. | 最後一家？那午飯一定是全路最大份的。
Dun left: It does. | 是。
narrator dim: Dun stood very still in the doorway, which he filled from side to side. | 大墩站在門口一動不動，把門堵得滿滿的。
Sha right: Who's blocking my light? ...Little Dun? Is that Little Dun? | 誰擋著我的光？……小墩子？是小墩子嗎？
Wen left: Little? | 小？
Sha: He was small at sixteen. Well, smaller. He only came up to the door frame. | 他十六歲時還小。嗯，比較小，才到門框。
Dun left: Auntie Sha. | 沙大娘。
Sha right: Ten years you came through, and then never again. Where's your bell? | 你來了十年，後來就再沒來。你的鈴呢？
Dun: Packed. | 收著。
Yun right: Sha. Still feeding the whole road, I hear. | 阿沙。聽說整條路還是你在餵。
Sha: Yun! The road eats less this year. The last caravans are late. | 雲姐！今年路上吃得少，最後幾支商隊都遲了。
Tao left: Late caravans are hungry caravans. Where's your kitchen? | 遲到的商隊最餓了。廚房在哪？
narrator hide: Nobody showed her. She found it anyway, by the smell of bread. | 沒人帶路，她聞著餅香自己找到了。

chapter 1
backdrop 2
narrator: Sha's oven was a great clay jar sunk in the floor. Bread stuck to its sides, and puffed. | 沙大娘的爐是埋進地裡的陶缸，餅貼在壁上鼓起。
Sha right: Bread first, then noodles. The bread goes on top of the plate, like a lid. | 先烤餅，再做麵。餅蓋在麵上，當蓋子。
Tao left: A lid you can eat! What for? | 能吃的蓋子！做什麼用？
Sha: A guard sees to his camels first. The lid keeps his noodles hot till then. | 護衛先顧駱駝。有餅蓋著，麵等得住。
Tao: Sesame on the bread, onion on the sesame. Chili on the noodles, then the sauce... | 餅上撒芝麻，芝麻上撒蔥。麵上淋辣油，再澆汁……
Sha: You've cooked before. | 你做過菜。
Tao: Once or twice. And the noodles? Who cuts them? | 做過一兩次。麵皮誰來切？
narrator dim: Sha patted a wooden machine with a crank, as if it were a camel. | 沙大娘拍拍一台帶搖把的木機器，像拍駱駝。
Sha: Forty sheets a turn. Little Dun built it, after he broke the first one. | 轉一圈四十張。小墩子做的，先弄壞了頭一台。
Wen right: Dun, you built a machine? You never said. | 大墩，你還會造機器？你從沒說過。
Dun left: Nobody asked. | 沒人問。
Sha right: He ate the lids, though. Every lid off every plate, and he said it was the wind. | 可他偷吃餅蓋。每盤都吃，還說是風吹走的。
Dun left: Windy here. | 這裡風大。
narrator dim: Far off across the sand a bell was ringing: one caravan, coming in late. | 遠遠的沙地上有鈴聲：一支商隊，遲遲才到。
Tao right: Bread in! Sheets out! Dun, guard the lids! | 餅下爐！麵出機！大墩，看好餅蓋！
Dun: ...I'll try. | ……盡量。

chapter 2
backdrop 32
narrator: At dusk the late caravan came in: twenty camels, eleven men and a great deal of sand. | 黃昏商隊到了：駱駝二十頭，人十一個，沙一堆。
Sha right: Tea first, always. Dates and sugar in the bowl, tea on top, cream on the tea. | 先上茶，規矩。碗底放棗和糖，沖茶，再添奶皮。
Tao left: Why that way round? | 為什麼這個順序？
Sha: The cream gets them started, and the dates make them finish. | 奶皮引他們開口，棗子讓他們喝到底。
narrator dim: The youngest guard took his bowl, and stared at Dun over the top of it. | 最年輕的護衛捧著碗，從碗沿上盯著大墩看。
Wen right: Dun, that boy is staring at you. Does he mean to fight you? | 大墩，那孩子一直盯著你。他要跟你打架嗎？
Dun left: No. | 不會。
Sha right: He knows who you are. Every guard on the road does. "Dun, who never lost a box." | 他認得你。路上護衛都認得：「一箱沒丟的大墩」。
Wen left: Except the porcelain. | 除了那批瓷器。
Dun right: Nine thousand pieces. | 九千片。
Sha right: They don't tell that bit. They tell the wolves. | 那段他們不講，只講狼。
Tao left: Tell him about the goose! He'd like you even more. | 跟他講鵝的事嘛！他會更喜歡你。
Dun left: ...No. | ……不要。
narrator dim: The boy came over, very slowly, and held out his empty bowl. | 那孩子慢慢走過來，遞出空碗。
Dun: More? | 再一碗？
narrator hide: The boy nodded. It was the first word his legend had ever said to him. | 孩子點點頭。傳說中的大墩，頭一回跟他說話。

chapter 3
backdrop 32
narrator: Behind the well stood a wall of bells: hundreds of them, green with age, on pegs. | 井後有一面牆，掛滿了鈴，好幾百個，都生了銅綠。
Sha right: A guard's last road ends here. He hangs up his bell, and goes home on quiet feet. | 護衛走完最後一趟，就把鈴掛在這，靜靜回家。
Tao left: They're all ringing a little, in the wind. | 風一吹，它們都在輕輕響。
Sha: That one's my husband's. He said it was the only way he'd get a word in. | 那個是我家老頭的。他說這樣才插得上話。
Tao: Where's Dun's? | 大墩的呢？
Sha: Not there. Ask him why. I never could. | 不在上面。你去問他，我從來問不出。
narrator hide: That night they found Dun by the wall, with a small bell in his hand. | 那晚，他們發現大墩坐在牆邊，手裡握著小鈴。
Dun right: Last road didn't end here. Ended at a farm. | 最後一趟沒走到這。停在一個農家。
Tao left: The goose. | 那隻鵝。
Dun: You hang a bell when you finish. I didn't. Walked off. | 走完了才掛鈴。我沒走完，是走掉的。
Wen left: Dun, you walked until you saw a door fall down. I was under it. | 大墩，你一直走到看見門倒下。在下就在門底下。
Dun: Yes. | 對。
Wen: Then, strictly speaking, your road ended at the Hearth. On me. | 那嚴格說來，你的路停在老灶房，停在在下身上。
Dun: ...Strictly. | ……嚴格說。
Tao left: It didn't end at all. It's still going. You're carrying Wen's books along it. | 它根本沒停，還在走。你正背著文硯的書走它。
narrator hide: Dun looked at the bell for a long time, and put it back in his pocket. | 大墩看著小鈴看了好久，又把它收回懷裡。

chapter 4
backdrop 3
narrator: Wen studied by the oven every night. Each page he turned poured a little sand. | 文硯每晚在爐邊讀書，每翻一頁就漏出一點沙。
Wen left: I know all four hundred thousand words. I fear they no longer know me. | 四十萬字在下都會背，只怕它們不認得在下了。
Tao right: Then say some to me. I'll check. | 那背給我聽，我幫你對。
Wen: Tao, you cannot read the classics. | 阿桃，你又不識經書。
Tao: No, but I can hear if you sound sure. Go on. | 不識，可你有沒有把握，我聽得出來。背吧。
narrator dim: Wen recited for an hour. He did not sound sure once. | 文硯背了一個時辰，沒一句聽起來有把握。
Tao: You got every word right, didn't you? | 每個字都對，是吧？
Wen: Every word. I always do. Then I sit in the hall, and they fly off like sparrows. | 字字都對，向來如此。一進考場，就像麻雀全飛了。
Dun right: Sparrows come back. | 麻雀會飛回來。
Wen left: In my experience, Dun, they go south for the winter. Just when the examination is. | 照在下經驗，牠們冬天往南飛，正好趕上考期。
Dun: Then we go north. Away from south. | 那我們往北。離南邊遠點。
Wen: ...That is not how sparrows work. | ……麻雀不是這樣的。
Yun right: It's how Dun works, and he never lost a box. Go to bed, Wen. | 大墩就是這樣，他一箱沒丟過。去睡，文硯。
Wen: Madam, one more chapter. | 老夫人，再讀一章。
Yun: You know them all. Sleep's the chapter you don't know. | 你都會了。睡覺才是你不會的那章。
narrator hide: Dun carried him to bed along with the books. They weighed about the same. | 大墩把他連書一起抱去睡。兩樣差不多重。

chapter 5
backdrop 2
narrator: On the third day Sha took down a steamer as wide as a cartwheel. | 第三天，沙大娘搬出一個跟車輪一樣寬的蒸籠。
Sha right: Date cake. Batter in, dates on top, lid on, and nobody lifts it till it's done. | 棗糕。先倒麵糊，再鋪棗，蓋上蓋，沒熟誰都別掀。
Tao left: Can I lift it a little? Just to look? | 能不能掀一點點？就看一眼？
Sha: No. Date cake is for the last night of a guard's last road. He eats, then hangs his bell. | 不行。棗糕給走完最後一趟的護衛，吃完就掛鈴。
Tao: Has Dun had it? | 大墩吃過嗎？
Sha: Never. He'd stand at the door and smell it. Then he'd go and see to the camels. | 從沒。他常站在門口聞，聞完就去顧駱駝。
Tao: Then I'll make him one! | 那我做一個給他！
Sha: Only if he hangs his bell. Rules of the road. | 他得先掛鈴。這是路上的規矩。
Tao: Rules, rules. You sound like a gatekeeper I know. | 規矩規矩。你說話像我認識的一個門官。
Yun right: Make it anyway. A cake doesn't know who it's for. | 照做就是。糕又不知道是給誰的。
Sha right: It knows. Dates know everything. | 它知道。棗子什麼都知道。
narrator dim: Tao filled the steamer: batter, dates, lid. She did not lift it once. | 阿桃裝好蒸籠：麵糊、棗、蓋。一次也沒掀。
narrator dim: In the doorway a large shadow stood very still, and smelled. | 門口，一個大影子一動不動地站著，聞著。
Tao left: Dun, come in! It's nearly done! | 大墩，進來！快好了！
Dun right: Camels. | 駱駝。
narrator hide: He went out to see to the camels. None of the camels needed him. | 他出去顧駱駝了。其實沒有哪頭駱駝需要他。

chapter 6
backdrop 3
narrator: On the fifth night the wind came down off the dunes, and the sky went brown. | 第五夜，風從沙丘上捲下來，天都黃了。
Sha right: Storm! Camels in the yard! Shutters! Everybody in! | 沙暴！駱駝趕進院子！關窗！全都進來！
narrator dim: The inn filled up: the caravan, three traders, and a goat that was nobody's. | 客棧擠滿了：商隊、三個商人，和一隻沒主的羊。
Wen left: Tao, the door! The bar has snapped! | 阿桃，門！門閂斷了！
narrator dim: The door blew in. Something very large caught it before it landed. | 門被吹倒，還沒落地，就被個大東西接住了。
Dun right: Got it. | 接住了。
Tao left: Dun, whenever a door falls down, there you are. | 大墩，只要有門倒下，你就在。
Dun: Doors like me. | 門喜歡我。
Sha right: You can't hold it all night! | 你撐不了一整夜！
Dun right: Can. | 能。
Tao left: Then I'll cook all night. Wen, how many are we feeding? | 那我就煮一整夜。文硯，要餵幾個？
Wen right: Thirty-one, and the goat. The goat has already eaten a ledger. | 三十一人，外加那隻羊。羊已經吃了一本帳。
Yun left: I'll keep the oven. I don't need to taste bread to know when it's burning. | 爐子我來顧。餅焦不焦，我不用嚐也知道。
narrator dim: All night the sand hissed at the shutters, and the inn smelled of bread and tea. | 整夜沙子嘶嘶打著窗，屋裡飄著餅香和茶香。
narrator dim: All night Dun held the door with his back, and ate noodles over his shoulder. | 大墩整夜用背頂著門，還從肩上接麵吃。
narrator hide: The door did not move once. | 那扇門一次也沒動過。

chapter 7
backdrop 32
narrator: In the morning the wind dropped. The yard was a new dune, with camels in it. | 早上風停了。院子成了一座新沙丘，裡頭埋著駱駝。
Sha right: Nobody lost. Not a camel, not a trader, not the goat. | 一個沒丟。駱駝、商人、羊，全在。
Wen left: I counted them twice. The goat three times. It kept moving. | 在下數了兩遍。羊數了三遍，牠老是亂跑。
Sha: Little Dun. Come here. | 小墩子，過來。
Dun left: Auntie. | 大娘。
Sha: You held my door all night. Thirty-one people, and not one lost. | 你替我頂了一夜門。三十一個人，一個沒丟。
Dun: And the goat. | 還有羊。
Sha: And the goat. If that isn't a road finished, I never saw one. | 還有羊。這要不算走完一趟，我就沒見過了。
Dun: It was a door. | 那只是一扇門。
Sha: It's always a door, in the end. Hang your bell. | 到頭來都是一扇門。把鈴掛上吧。
narrator dim: Dun took out the little bell, and looked at Tao. | 大墩掏出小鈴，看著阿桃。
Tao right: Go on. We'll wait. | 去吧，我們等你。
backdrop goods 26
narrator: He hung it on the highest peg of all, where nobody else could reach. | 他把鈴掛在最高的那根釘上，誰也搆不著。
narrator: The wind touched it, and it rang, small and clear, with all the others. | 風一碰，它就響了，小小的、清清的，和大家一起。
backdrop 32
Dun left: Done. | 走完了。
Tao right: Good. Now come in and eat your cake. | 好。現在進來吃你的糕。

chapter 8
backdrop 3
narrator: That night the steamer came out again, and the whole inn sat down to date cake. | 那晚蒸籠又端出來，全店的人坐下吃棗糕。
Sha right: The first piece goes to the guard whose road is done. That's the rule. | 第一塊給走完路的護衛。這是規矩。
Dun left: Two guards. | 兩個護衛。
Sha: Two? | 兩個？
narrator dim: Dun broke his piece in half, and gave one half to the boy guard. | 大墩把他那塊掰成兩半，一半給了小護衛。
Dun: His first road. My last. Half each. | 他的頭一趟，我的最後一趟。一人一半。
Sha: That's not the rule. | 沒這規矩。
Yun right: It is now. Write it down, Wen. | 現在有了。文硯，記下來。
Wen left: "Rules of the road, the second: a cake may be shared." Noted. | 「路規第二條：糕可以分。」記下了。
narrator dim: Dun ate slowly, for a man who could swallow a bread lid in one bite. | 一口能吞一塊餅蓋的人，這回吃得很慢。
Tao right: Well? | 怎樣？
Dun left: Sweet. | 甜。
Tao: That's all? | 就這樣？
Dun: Very sweet. | 很甜。
Sha right: Two words! Ten years, and he never once gave me two words. | 兩個字！十年來他從沒給過我兩個字。
narrator hide: Late that night, the little bell on the highest peg rang by itself, now and then. | 深夜，最高那根釘上的小鈴，偶爾自己響一聲。

chapter 9
backdrop 32
narrator: In the morning the caravans turned back east. Only one party turned north. | 早上商隊都掉頭往東，只有一行人往北走。
Sha right: North? To the capital? In winter? You'll need coats. Proper ones. | 往北？去京城？冬天？你們得有外套，像樣的。
Yun left: I have a coat. I have carried it since spring. Ask anyone. | 我有外套，從開春一路拿到現在。誰都能作證。
Tao right: She has. We made her. | 真的。是我們逼的。
Yun: Tao. Have you got yours? | 阿桃，你的呢？
Tao: Of course! A good warm coat. It's been rained on at Harbor, and it smells of vinegar. | 當然！好的暖外套，在海港淋過雨，帶點醋味。
Dun left: Mine's on. | 我穿著。
Wen left: I have packed... forty-one books. | 在下帶了……四十一本書。
Sha right: And a coat? | 外套呢？
Wen: I have a treatise on keeping warm. It is very thorough. | 在下有一本《禦寒論》，寫得很周全。
Yun left: Can you wear it? | 能穿嗎？
Wen: ...Not as such. | ……不太能。
Sha right: There's a town north called Snow. If you get there, they'll see you right. | 往北有個踏雪廬。到了那兒，自有人照應。
narrator dim: Sha kissed Dun on the elbow, which was as high as she could reach. | 沙大娘親了大墩的手肘一下，她只搆得到那裡。
Dun left: Bye, Auntie. | 大娘，再見。
narrator hide: They walked north, off the end of the map. Behind them, very small, a bell rang. | 他們往北走出了地圖。身後遠遠地，小鈴響了。
